/*
 * Compares versions, takes names out of paths and turns text into colours and numbers. Trim and
 * Split return views into the caller's text, so that text must outlive them. Parse trims first,
 * and the version check runs Parse on the pieces that Split cuts.
 */
#include "framework/string_extension.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "framework/format.h"

namespace raxen::EFG::String {

bool StringExtension::VersionIsMinorThan(std::string_view s, std::string_view version) {
  const auto ours = Split(s, '.');
  const auto theirs = Split(version, '.');
  if (ours.size() != theirs.size()) throw std::invalid_argument("Invalid");
  // Pieces compare as numbers from the left, so 1.9 is older than 1.10. Equal versions give false.
  return std::ranges::lexicographical_compare(ours, theirs, {}, &Parse<int>, &Parse<int>);
}

std::string StringExtension::FileOrDirectoryName(std::string_view path) {
  if (path.size() < 2) return std::string(path);

  int slash = LastIndexOfAnySlash(path);
  const std::size_t dot = path.rfind('.');
  // A dot starts an extension only after the last slash, so "a.b/c" still gives "c".
  if (dot != std::string_view::npos && static_cast<int>(dot) > slash) path = path.substr(0, dot);
  // For "a/b/" the closing slash is dropped and the search runs again, which gives "b".
  if (slash >= 0 && slash == std::ssize(path) - 1) {
    path.remove_suffix(1);
    slash = LastIndexOfAnySlash(path);
  }
  return std::string(path.substr(slash + 1));
}

int StringExtension::LastIndexOfAnySlash(std::string_view str) {
  std::size_t slash = str.rfind('/');
  if (slash == std::string_view::npos) slash = str.rfind('\\');
  return slash == std::string_view::npos ? -1 : static_cast<int>(slash);
}

Color StringExtension::HexToColor(std::string_view hex) {
  if (hex.starts_with('#')) hex.remove_prefix(1);

  // Below six digits a channel has one digit, used for both halves: "F80" gives 255, 136 and 0.
  const std::size_t width = hex.size() < 6 ? 1 : 2;
  const auto digit = [&](std::size_t index) { return index < hex.size() ? HexToInt(hex[index]) : 0; };
  const auto channel = [&](std::size_t n) {
    return static_cast<float>(16 * digit(n * width) + digit(n * width + width - 1)) / 255.0f;
  };
  return {channel(0), channel(1), channel(2), hex.size() == 4 * width ? channel(3) : 1.0f};
}

int StringExtension::HexToInt(char hexVal) {
  int value = 0;
  std::from_chars(&hexVal, &hexVal + 1, value, 16);
  return value;
}

std::string_view StringExtension::Trim(std::string_view s, std::string_view characters) {
  // If nothing but these characters is found, min turns npos into the full length and the result
  // is empty.
  s.remove_prefix(std::min(s.find_first_not_of(characters), s.size()));
  return s.substr(0, s.find_last_not_of(characters) + 1);
}

std::vector<std::string_view> StringExtension::Split(std::string_view s, char separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t end = s.find(separator); end != std::string_view::npos; end = s.find(separator)) {
    pieces.push_back(s.substr(0, end));
    s.remove_prefix(end + 1);
  }
  pieces.push_back(s);
  return pieces;
}

template <class T>
T StringExtension::Parse(std::string_view s) {
  std::string_view digits = Trim(s);
  // from_chars takes no leading plus, so one is dropped here; "+-5" keeps its plus and is refused.
  if (digits.starts_with('+') && !digits.starts_with("+-")) digits.remove_prefix(1);

  T value{};
  const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value);
  if (error == std::errc::result_out_of_range) throw std::out_of_range(Format("'{0}' is out of range", s));
  if (error != std::errc() || end != digits.end()) throw std::invalid_argument(Format("'{0}' is not a number", s));
  return value;
}

// The body of Parse is in this source file, so other files can link only to the types named here.
template int StringExtension::Parse<int>(std::string_view);
template std::int64_t StringExtension::Parse<std::int64_t>(std::string_view);
template std::uint64_t StringExtension::Parse<std::uint64_t>(std::string_view);
template float StringExtension::Parse<float>(std::string_view);
template double StringExtension::Parse<double>(std::string_view);
template long double StringExtension::Parse<long double>(std::string_view);

}  // namespace raxen::EFG::String
