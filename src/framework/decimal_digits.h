#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace raxen {

/// A finite number as its significant decimal digits. Number texts round and group these digits rather than the
/// binary value, so that 2.675 rounds up and 1.2e8 has no stray 9s.
class DecimalDigits {
 public:
  /// How to write a number without an exponent.
  struct Layout {
    int minWhole = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool separators = false;
  };

  /// `value` rounded to `significant` digits (1 to 17).
  DecimalDigits(double value, int significant);
  DecimalDigits(bool negative, std::uint64_t magnitude);

  /// The power of ten of the first digit: 2 for 123, -1 for 0.5, 0 for zero.
  int Exponent() const { return _count == 0 ? 0 : _exponent; }

  /// The whole number made of `length` digits, the first of which stands for 10^`highestPower`.
  int Group(int highestPower, int length) const;

  /// This number times 10^`power`.
  DecimalDigits Shifted(int power) const;

  void AppendFixed(std::string& out, const Layout& layout) const;

  /// Appends the form 1.235E+84.
  void AppendScientific(std::string& out, int maxDecimals) const;

 private:
  int DigitAt(int power) const;
  DecimalDigits RoundedTo(int decimals) const;
  void DropTrailingZeros();

  std::array<char, 20> _digits{};
  int _count = 0;
  int _exponent = 0;
  bool _negative = false;
};

}  // namespace raxen
