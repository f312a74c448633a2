/*
 * Keeps a number as decimal digits with the power of ten of the first one, and prints it in fixed
 * or scientific form. 1250 is held as 125 with exponent 3. Trailing zeros are dropped after
 * construction and rounding, so zero has no digits at all, and the printing relies on that.
 * Printing rounds a copy and leaves the number as it was.
 */
#include "framework/decimal_digits.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace raxen {

DecimalDigits::DecimalDigits(double value, int significant) : _negative(value < 0) {
  char text[32];
  const char* end =
      std::to_chars(text, std::end(text), std::abs(value), std::chars_format::scientific, significant - 1).ptr;
  const char* cursor = text;
  for (; *cursor != 'e'; ++cursor) {
    if (*cursor != '.') _digits[_count++] = *cursor;
  }
  // from_chars accepts a minus but no plus, so a plus is stepped over.
  std::from_chars(cursor + (cursor[1] == '+' ? 2 : 1), end, _exponent);
  DropTrailingZeros();
}

DecimalDigits::DecimalDigits(bool negative, std::uint64_t magnitude) : _negative(negative) {
  _count = static_cast<int>(std::to_chars(_digits.begin(), _digits.end(), magnitude).ptr - _digits.begin());
  _exponent = _count - 1;
  DropTrailingZeros();
}

int DecimalDigits::Group(int highestPower, int length) const {
  int group = 0;
  // For 1234567, a highest power of 5 and a length of 3 read 234.
  for (int i = 0; i < length; ++i) group = group * 10 + DigitAt(highestPower - i);
  return group;
}

DecimalDigits DecimalDigits::Shifted(int power) const {
  DecimalDigits shifted = *this;
  shifted._exponent += power;
  return shifted;
}

void DecimalDigits::AppendFixed(std::string& out, const Layout& layout) const {
  const DecimalDigits rounded = RoundedTo(layout.maxDecimals);
  const bool isZero = rounded._count == 0;
  // Decided after rounding, so -0.004 with two decimals gets no minus.
  if (_negative && !isZero) out += '-';

  const int wholeDigits = std::max(layout.minWhole, isZero ? 0 : rounded._exponent + 1);
  for (int power = wholeDigits - 1; power >= 0; --power) {
    out += static_cast<char>('0' + rounded.DigitAt(power));
    if (layout.separators && power > 0 && power % 3 == 0) out += ',';
  }

  const int decimals = std::max(layout.minDecimals, isZero ? 0 : rounded._count - 1 - rounded._exponent);
  if (decimals > 0) out += '.';
  for (int place = 1; place <= decimals; ++place) out += static_cast<char>('0' + rounded.DigitAt(-place));
}

void DecimalDigits::AppendScientific(std::string& out, int maxDecimals) const {
  // RoundedTo counts from the decimal point, hence the subtraction: 9996 with two decimals is
  // rounded at -1, to tens.
  const DecimalDigits rounded = RoundedTo(maxDecimals - Exponent());
  // Read again because rounding can carry: 9996 becomes 10000, whose exponent is 4 and not 3.
  const int exponent = rounded.Exponent();
  rounded.Shifted(-exponent).AppendFixed(out, {.maxDecimals = maxDecimals});
  out += exponent < 0 ? "E-" : "E+";
  DecimalDigits(false, static_cast<std::uint64_t>(std::abs(exponent))).AppendFixed(out, {.minWhole = 2});
}

int DecimalDigits::DigitAt(int power) const {
  const int index = _exponent - power;
  // Places outside the stored digits read as 0, which brings back the dropped zeros.
  return index >= 0 && index < _count ? _digits[index] - '0' : 0;
}

DecimalDigits DecimalDigits::RoundedTo(int decimals) const {
  // For 1.25 and one decimal, 0 + 1 + 1 keeps two digits; the 5 after them rounds 12 up to 13. A
  // negative count means that the value is below half of the last place, and it becomes zero.
  const int kept = _exponent + 1 + decimals;
  if (kept >= _count) return *this;

  DecimalDigits rounded = *this;
  rounded._count = std::max(kept, 0);
  if (kept >= 0 && _digits[kept] >= '5') {
    while (rounded._count > 0 && rounded._digits[rounded._count - 1] == '9') --rounded._count;
    if (rounded._count > 0) {
      ++rounded._digits[rounded._count - 1];
    } else {
      // All kept digits were nines, or none were kept: 9.96 to one decimal becomes a single 1 with
      // exponent 1, which is 10.
      rounded._digits[rounded._count++] = '1';
      ++rounded._exponent;
    }
  }
  rounded.DropTrailingZeros();
  return rounded;
}

void DecimalDigits::DropTrailingZeros() {
  while (_count > 0 && _digits[_count - 1] == '0') --_count;
}

}  // namespace raxen
