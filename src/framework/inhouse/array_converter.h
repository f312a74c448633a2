#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <type_traits>
#include <vector>

namespace raxen {

/// Arrays that travel as one JSON string of numbers separated by commas, "3,5,7": the way a spreadsheet cell holds
/// them. Made for `int` and `float`.
template <class T>
class ArrayConverter {
 public:
  template <class Target>
  static constexpr bool CanConvert() {
    return std::is_same_v<Target, std::vector<T>>;
  }

  /// Nothing unless `value` is a string. Throws std::invalid_argument when a piece, even an empty one, is no `T`:
  /// for `float`, "nan", "inf" and numbers beyond its range are none, while one too small to keep reads as 0.
  static std::optional<std::vector<T>> ReadJson(const nlohmann::json& value);

  /// A string that holds the list wrapped in one more pair of quotes, which ReadJson strips.
  static nlohmann::json WriteJson(const std::vector<T>& values);
};

extern template class ArrayConverter<int>;
extern template class ArrayConverter<float>;

}  // namespace raxen
