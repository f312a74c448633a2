/*
 * Turns a pattern and its arguments into text. FormatList copies the pattern and hands
 * placeholders to AppendPlaceholder, which picks the argument and lets FormatArg::AppendTo choose
 * by kind. Finite numbers become DecimalDigits and go to AppendNumber, which tries a letter form,
 * then a picture, then the general form. A helper that returns false has appended nothing, so its
 * caller can try the next choice on the same string.
 */
#include "framework/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "framework/decimal_digits.h"

namespace raxen {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
// The largest 64-bit magnitude, 18446744073709551615, has 20 digits and exponent 19, so
// AppendGeneral never writes an integer in scientific form.
constexpr int kIntegerDigits = 20;

/// A count of one or two digits: an argument's position or a pattern's precision.
std::optional<int> ParseSmallCount(std::string_view text) {
  unsigned count = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), count);
  // from_chars stops at the first character it cannot use, so the end check refuses "1x"; "007" is
  // refused for its length.
  if (error != std::errc() || end != text.end() || text.size() > 2) return std::nullopt;
  return static_cast<int>(count);
}

void AppendGeneral(std::string& out, const DecimalDigits& number, int significant) {
  constexpr int kSmallestPlainExponent = -5;
  // With 7 significant digits, 1234567 has exponent 6 and stays plain, while 12345678 has exponent
  // 7 and turns scientific.
  if (number.Exponent() >= significant || number.Exponent() < kSmallestPlainExponent) {
    number.AppendScientific(out, significant - 1);
  } else {
    number.AppendFixed(out, {.maxDecimals = significant - kSmallestPlainExponent});
  }
}

/// Handles "D2", "N1", "F0" and "P1". False when `pattern` is none of these.
bool AppendLettered(std::string& out, const DecimalDigits& number, std::string_view pattern) {
  const std::optional<int> precision = ParseSmallCount(pattern.substr(1));
  // A bare letter such as "N" is accepted without a precision, but "N1x" and "N100" are not.
  if (!precision && pattern.size() > 1) return false;

  const int decimals = precision.value_or(2);
  switch (pattern.front()) {
    case 'D':
    case 'd':
      number.AppendFixed(out, {.minWhole = std::max(precision.value_or(1), 1)});
      return true;
    case 'F':
    case 'f':
      number.AppendFixed(out, {.minDecimals = decimals, .maxDecimals = decimals});
      return true;
    case 'N':
    case 'n':
      number.AppendFixed(out, {.minDecimals = decimals, .maxDecimals = decimals, .separators = true});
      return true;
    case 'P':
    case 'p':
      // Shifting the decimal digits turns 0.25 into 25 without a binary multiplication.
      number.Shifted(2).AppendFixed(out, {.minDecimals = decimals, .maxDecimals = decimals, .separators = true});
      out += '%';
      return true;
    default:
      return false;
  }
}

/// Handles pictures such as "#,##0.##". False when `pattern` holds anything else.
bool AppendPictured(std::string& out, const DecimalDigits& number, std::string_view pattern) {
  if (pattern.find_first_not_of("#0,.") != std::string_view::npos) return false;

  const std::size_t point = std::min(pattern.find('.'), pattern.size());
  const std::string_view whole = pattern.substr(0, point);
  // Clamped because substr throws when its start lies past the end; a pattern without a point gets
  // an empty fraction.
  const std::string_view fraction = pattern.substr(std::min(point + 1, pattern.size()));
  // "#,##0.##" asks for at least 1 whole digit, 0 to 2 decimals and separators.
  number.AppendFixed(out, {.minWhole = static_cast<int>(std::ranges::count(whole, '0')),
                           .minDecimals = static_cast<int>(std::ranges::count(fraction, '0')),
                           .maxDecimals = static_cast<int>(fraction.size()),
                           .separators = whole.find(',') != std::string_view::npos});
  return true;
}

void AppendNumber(std::string& out, const DecimalDigits& number, int significant, std::string_view pattern) {
  const bool written =
      !pattern.empty() && (AppendLettered(out, number, pattern) || AppendPictured(out, number, pattern));
  if (!written) AppendGeneral(out, number, significant);
}

/// Appends what the text between a pair of braces stands for. False when it names no argument.
bool AppendPlaceholder(std::string& out, std::string_view placeholder, std::span<const FormatArg> args) {
  const std::size_t colon = std::min(placeholder.find(':'), placeholder.size());
  const std::optional<int> index = ParseSmallCount(placeholder.substr(0, colon));
  if (!index || *index >= std::ssize(args)) return false;
  args[*index].AppendTo(out, placeholder.substr(std::min(colon + 1, placeholder.size())));
  return true;
}

}  // namespace

void FormatArg::AppendTo(std::string& out, std::string_view pattern) const {
  if (_kind == Kind::Text) {
    out += _text;
  } else if (_names && pattern.empty()) {
    // Unsigned subtraction restores the sign: a magnitude of 1 wraps to 2^64 - 1, which the cast
    // turns into -1.
    out += _names->Name(static_cast<int>(_negative ? 0 - _magnitude : _magnitude));
  } else if (_kind == Kind::Integer) {
    AppendNumber(out, DecimalDigits(_negative, _magnitude), kIntegerDigits, pattern);
  } else if (std::isnan(_real)) {
    out += "NaN";
  } else if (std::isinf(_real)) {
    out += _real < 0 ? "-Infinity" : "Infinity";
  } else {
    // A float is held as a double, where 0.1f reads 0.10000000149; seven digits hide that tail.
    const int significant = _kind == Kind::Float ? kFloatDigits : kDoubleDigits;
    AppendNumber(out, DecimalDigits(_real, significant), significant, pattern);
  }
}

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args) {
  std::string out;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    // Skips one brace of a pair and lets the other be copied below, so "{{0}}" gives "{0}".
    if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
      ++i;
    } else if (c == '{') {
      const std::size_t close = pattern.find('}', i);
      // On failure only the brace is copied and the scan goes on behind it, which leaves the
      // placeholder as written.
      if (close != std::string_view::npos && AppendPlaceholder(out, pattern.substr(i + 1, close - i - 1), args)) {
        i = close;
        continue;
      }
    }
    out += c;
  }
  return out;
}

}  // namespace raxen
