#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "framework/inhouse/enum_utils.h"

namespace raxen {

/// One argument of Format: a number, a truth value, a text or an enumeration value (shown by its name). A text is
/// only viewed, so an argument must not outlive the call that it is made for.
class FormatArg {
 public:
  template <std::integral T>
  FormatArg(T value) : _kind(Kind::Integer), _negative(value < T{}), _magnitude(static_cast<std::uint64_t>(value)) {
    if (_negative) _magnitude = 0 - _magnitude;
  }
  template <class T>
  requires std::is_enum_v<T> FormatArg(T value) : FormatArg(static_cast<int>(value)) {
    _names = &EnumStringCache<T>::Dict();
  }
  FormatArg(float value) : _kind(Kind::Float), _real(value) {}
  FormatArg(double value) : _kind(Kind::Double), _real(value) {}
  FormatArg(bool value) : _text(value ? "True" : "False") {}
  FormatArg(const char& value) : _text(&value, 1) {}
  FormatArg(const char* text) : _text(text ? text : "") {}
  FormatArg(std::string_view text) : _text(text) {}
  FormatArg(const std::string& text) : _text(text) {}

  /// Appends the value as `pattern` (the part of a placeholder after the colon) asks.
  void AppendTo(std::string& out, std::string_view pattern) const;

 private:
  enum class Kind { Text, Integer, Float, Double };

  Kind _kind = Kind::Text;
  bool _negative = false;
  std::uint64_t _magnitude = 0;
  double _real = 0;
  std::string_view _text;
  const EnumNameTable* _names = nullptr;
};

/// Format for arguments that are only known at run time.
std::string FormatList(std::string_view pattern, std::span<const FormatArg> args);

/// Fills the placeholders of a text that may come from the translators' table.
///
///   {0}         the first argument; a float shows up to 7 significant digits, a double up to 15
///   {0:D2}      a whole number of at least two digits                     07
///   {0:N1}      thousands separators and one decimal (two if not given)   1,234.5
///   {0:F1}      the same without separators                               1234.5
///   {0:P0}      a fraction as a percentage                                25%
///   {0:#,##0.#} a picture: "0" is a digit always shown, "#" one shown when needed, "," asks for separators
///   {{ }}       the braces themselves
///
/// Halves round away from zero, and the separators are "," and "." whatever the locale. A placeholder that is
/// malformed or has no argument stays as it is written: a slip in a translation must not break a screen.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
  return FormatList(pattern, list);
}

}  // namespace raxen
