#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace raxen {

/// The value of an event's parameter; the first alternative is a missing one.
using ParameterValue = std::variant<std::monostate, int64_t, float, double, bool, std::string>;

struct EqualsIgnoringCase {
  bool operator()(std::string_view a, std::string_view b) const;
};

/// A small map that keeps its entries in the order in which their keys were first set, as they go on the wire.
template <class Value, class KeysEqual>
class OrderedMap {
 public:
  using Entry = std::pair<std::string, Value>;

  void Set(std::string_view key, Value value) {
    const auto held = std::ranges::find_if(_entries, [&](const Entry& entry) { return KeysEqual()(entry.first, key); });
    (held == _entries.end() ? _entries.emplace_back() : *held) = Entry(key, std::move(value));
  }

  void Remove(std::string_view key) {
    std::erase_if(_entries, [&](const Entry& entry) { return KeysEqual()(entry.first, key); });
  }

  void Clear() { _entries.clear(); }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }

 private:
  std::vector<Entry> _entries;
};

using EventParameters = OrderedMap<ParameterValue, std::equal_to<>>;

/// Values that have become texts; their keys compare without regard to case.
using TextParameters = OrderedMap<std::string, EqualsIgnoringCase>;

class StringHelper {
 public:
  /// Numbers are written with "."; a missing value is "".
  static std::string ObjectToString(const ParameterValue& value);

  /// A number written with "." and ",", with the separators of the device's culture in their place.
  static std::string InDeviceCulture(std::string number);
};

}  // namespace raxen
