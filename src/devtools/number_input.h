#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

#include "framework/debug.h"

namespace raxen {

inline std::string_view WithoutBlanks(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  return text;
}

/// The finite number that the whole of a text spells, if it does.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = WithoutBlanks(text);
  Number number{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  if (error != std::errc() || end != text.end() || !std::isfinite(number)) return std::nullopt;
  return number;
}

/// The same for what a developer has typed, who is told in the log when it is refused.
template <class Number>
std::optional<Number> ReadTypedNumber(std::string_view text) {
  const std::optional<Number> number = ParseNumber<Number>(text);
  if (!number) Debug::LogErrorFormat("[X] 숫자가 아닙니다: \"{0}\"", text);
  return number;
}

}  // namespace raxen
