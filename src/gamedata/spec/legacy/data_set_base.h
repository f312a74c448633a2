#pragma once

#include <map>
#include <ranges>
#include <stdexcept>
#include <vector>

namespace raxen {

/// A settings asset that is stored as a list of values and read as a map. `Key` names the field of a value that is
/// its key.
template <class TKey, class TValue, TKey TValue::*Key>
class DataSetBase {
 public:
  /// Throws std::invalid_argument for a key that is already there.
  void Add(const TKey& key, const TValue& value) {
    if (!UpdateDic().emplace(key, value).second) throw std::invalid_argument("The key is already in the data set.");
    values.push_back(value);
  }

  /// Throws std::out_of_range for an unknown key.
  const TValue& operator[](const TKey& key) { return UpdateDic().at(key); }

  /// Null for an unknown key.
  const TValue* TryGetValue(const TKey& key) { return ContainsKey(key) ? &dict.at(key) : nullptr; }

  bool ContainsKey(const TKey& key) { return UpdateDic().contains(key); }
  int Count() { return static_cast<int>(UpdateDic().size()); }
  auto Keys() { return std::views::keys(UpdateDic()); }
  auto Values() { return std::views::values(UpdateDic()); }
  auto begin() { return UpdateDic().cbegin(); }
  auto end() { return UpdateDic().cend(); }

  std::vector<TValue> values;

 private:
  /// Builds the map from the stored list while it is empty. Of two values with one key the later wins.
  std::map<TKey, TValue>& UpdateDic() {
    if (dict.empty()) {
      for (const TValue& value : values) dict.insert_or_assign(value.*Key, value);
    }
    return dict;
  }

  std::map<TKey, TValue> dict;
};

}  // namespace raxen
