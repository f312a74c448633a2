/*
 * Converts between JSON and plain C++ values, and reads leniently: numbers may arrive as strings
 * or truth values. ReadJson picks a reader by type at compile time, and the numeric readers share
 * ReadNumber. A value of the wrong kind throws std::invalid_argument from FailToConvert, and one
 * beyond the target's range throws std::out_of_range from FailToFit.
 */
#include "framework/inhouse/plain_value_converter.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "framework/format.h"
#include "framework/string_extension.h"

namespace raxen {
namespace {

using EFG::String::StringExtension;
using nlohmann::json;

[[noreturn]] void FailToConvert(const json& value) {
  // Writing a list out recurses, and one from a server may be nested deeper than the stack goes.
  throw std::invalid_argument((value.is_structured() ? value.type_name() : value.dump()) + " does not convert");
}
// Called only for values that ReadNumber accepted, so dump has no nested list to write out.
[[noreturn]] void FailToFit(const json& value) { throw std::out_of_range(value.dump() + " is out of range"); }

/// Any number, numeric string or truth value, in a type that holds all of them exactly.
long double ReadNumber(const json& value) {
  if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
  if (value.is_number()) return value.get<long double>();
  if (!value.is_string()) FailToConvert(value);
  return StringExtension::Parse<long double>(value.get_ref<const std::string&>());
}

template <class T>
T ReadWhole(const json& value) {
  const long double number = ReadNumber(value);
  // Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
  const long double rounded = std::nearbyint(number);
  // A string must already be whole: "2.5" is refused where the number 2.5 is rounded.
  if (value.is_string() && rounded != number) FailToConvert(value);
  // Checked before the cast, which is undefined out of range. For a std::uint8_t, 255.4 rounds to
  // 255 and fits, but 255.5 becomes 256 and fails. The negated form also refuses NaN.
  if (!(rounded >= std::numeric_limits<T>::min() && rounded <= std::numeric_limits<T>::max())) FailToFit(value);
  return static_cast<T>(rounded);
}

template <class T>
T ReadReal(const json& value) {
  const long double number = ReadNumber(value);
  const T narrowed = static_cast<T>(number);
  // Refuses only an infinity that the narrowing made, such as 1e39 read as a float.
  if (std::isinf(narrowed) && !std::isinf(number)) FailToFit(value);
  return narrowed;
}

bool ReadTruth(const json& value) {
  // Any number but zero is true, yet the string "1" is refused below, where only the two words
  // count.
  if (!value.is_string()) return ReadNumber(value) != 0;
  const std::string_view text = StringExtension::Trim(value.get_ref<const std::string&>());
  const auto spells = [text](std::string_view word) {
    // Only the text is lowered, so the words passed in must be lower case.
    return std::ranges::equal(text, word, {}, [](unsigned char c) { return std::tolower(c); });
  };
  if (!spells("true") && !spells("false")) FailToConvert(value);
  return spells("true");
}

std::string ReadText(const json& value) {
  if (value.is_boolean()) return Format("{0}", value.get<bool>());
  if (value.is_number()) return value.dump();
  if (!value.is_string()) FailToConvert(value);
  return value.get<std::string>();
}

/// A number is the character's code; a string holds the one character, which UTF-8 spells in up to three bytes.
char16_t ReadCharacter(const json& value) {
  if (!value.is_string()) return ReadWhole<char16_t>(value);
  const std::string& text = value.get_ref<const std::string&>();
  // An empty string yields its terminator here, so the length becomes 1 and the size check refuses
  // it.
  const unsigned lead = static_cast<unsigned char>(text[0]);
  // A four-byte sequence also gets 3 and fails the size check; its character would not fit in a
  // char16_t.
  const std::size_t length = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : 3;
  if (text.size() != length) FailToConvert(value);

  // Strips the length bits from the lead byte. For the bytes c3 a9, c3 leaves 3, and 3 << 6 | 0x29
  // gives 0xe9.
  unsigned code = length == 1 ? lead : lead & (0x7fu >> length);
  for (char next : text.substr(1)) code = code << 6 | (next & 0x3f);
  return static_cast<char16_t>(code);
}

}  // namespace

template <PlainValue T>
json PlainValueConverter::WriteJson(const T& value) {
  if constexpr (std::is_same_v<T, Vec2>) {
    return Format("({0:F2}, {1:F2})", value.x, value.y);
  } else if constexpr (std::is_same_v<T, Vec3>) {
    return Format("({0:F2}, {1:F2}, {2:F2})", value.x, value.y, value.z);
  } else if constexpr (std::is_same_v<T, char16_t>) {
    return json::parse(fmt::format("\"\\u{:04x}\"", unsigned{value}));
  } else if constexpr (std::is_floating_point_v<T>) {
    // JSON has no spelling for NaN or infinity, so they are written as strings.
    if (!std::isfinite(value)) return Format("{0}", static_cast<double>(value));
    // Goes through the shortest text that reads back as the same float, so 0.1f is stored as 0.1
    // and not as 0.10000000149011612.
    if constexpr (std::is_same_v<T, float>) return StringExtension::Parse<double>(fmt::format("{}", value));
    return static_cast<double>(value);
  } else {
    return value;
  }
}

template <PlainValue T>
std::optional<T> PlainValueConverter::ReadJson(const json& value) {
  if (value.is_null()) return std::nullopt;
  // bool and char16_t are integral types too, so they must be tested before the general integral
  // case.
  if constexpr (std::is_same_v<T, bool>) {
    return ReadTruth(value);
  } else if constexpr (std::is_same_v<T, char16_t>) {
    return ReadCharacter(value);
  } else if constexpr (std::is_integral_v<T>) {
    return ReadWhole<T>(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    return ReadReal<T>(value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return ReadText(value);
  } else {
    // Vec2 and Vec3 end up here: they are written as text but not read back.
    return std::nullopt;
  }
}

// The templates are defined in this source file, so a type needs a line below before other sources
// can link against it.
#define INSTANTIATE(T)                                    \
  template json PlainValueConverter::WriteJson(const T&); \
  template std::optional<T> PlainValueConverter::ReadJson(const json&)

INSTANTIATE(int);
INSTANTIATE(float);
INSTANTIATE(double);
INSTANTIATE(long double);
INSTANTIATE(char16_t);
INSTANTIATE(std::uint8_t);
INSTANTIATE(bool);
INSTANTIATE(std::int64_t);
INSTANTIATE(std::int8_t);
INSTANTIATE(short);
INSTANTIATE(unsigned);
INSTANTIATE(std::uint64_t);
INSTANTIATE(unsigned short);
INSTANTIATE(Vec2);
INSTANTIATE(Vec3);
INSTANTIATE(std::string);

#undef INSTANTIATE

}  // namespace raxen
