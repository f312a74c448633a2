#pragma once

#include <concepts>
#include <iterator>
#include <limits>
#include <utility>

namespace raxen {

/// Converts to a whole number, cutting the fraction off. Out of range gives the nearest end, not-a-number gives 0.
template <std::integral To, class From>
constexpr To Saturate(From value) {
  constexpr To kMin = std::numeric_limits<To>::min();
  constexpr To kMax = std::numeric_limits<To>::max();
  if constexpr (std::integral<From>) {
    return std::cmp_less(value, kMin) ? kMin : std::cmp_greater(value, kMax) ? kMax : static_cast<To>(value);
  } else {
    if (value != value) return 0;
    return value <= static_cast<From>(kMin) ? kMin : value >= static_cast<From>(kMax) ? kMax : static_cast<To>(value);
  }
}

template <std::integral T>
constexpr T SaturatingAdd(T a, T b) {
  T sum;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

/// The length of a list as an int, the type of every index in the game.
template <class List>
constexpr int CountOf(const List& list) {
  return static_cast<int>(std::size(list));
}

template <class List>
constexpr bool HasIndex(const List& list, long long index) {
  return index >= 0 && std::cmp_less(index, std::size(list));
}

}  // namespace raxen
