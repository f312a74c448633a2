#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/core/math.h"

namespace raxen {

namespace detail {
template <class T, class... Kinds>
concept OneOf = (std::is_same_v<T, Kinds> || ...);
}  // namespace detail

/// The kinds of value that PlainValueConverter knows. `long double` is the wide decimal, and `char16_t` a character.
template <class T>
concept PlainValue =
    detail::OneOf<T, int, float, double, long double, char16_t, std::uint8_t, bool, std::int64_t, std::int8_t, short,
                  unsigned, std::uint64_t, unsigned short, Vec2, Vec3, std::string>;

/// The format of the counters in a save: written as plain JSON values, and read leniently from whichever of a number,
/// a string or a truth value was stored.
class PlainValueConverter {
 public:
  template <class T>
  static constexpr bool CanConvert() {
    return PlainValue<T>;
  }

  /// A float keeps its own shortest digits (0.1, not 0.10000000149). JSON has no infinity and no not-a-number, so
  /// those are strings, as are vectors.
  template <PlainValue T>
  static nlohmann::json WriteJson(const T& value);

  /// Nothing for null, and for a vector. A fraction read as a whole number is rounded, halves to the even neighbour.
  /// Throws std::invalid_argument for a value that does not convert and std::out_of_range for one that does not fit.
  template <PlainValue T>
  static std::optional<T> ReadJson(const nlohmann::json& value);
};

}  // namespace raxen
