/*
 * Turns amounts into short display text. UnitText settles the cases that have no unit, reduces the
 * rest to a few decimal digits and hands them to the letter or the Korean writer it was given.
 * ToUnitString asks the language port on each call which form to use, while whole amounts go
 * straight to the Korean groups and keep all their digits.
 */
#include "framework/number_text.h"

#include <cmath>

#include "framework/debug.h"
#include "framework/decimal_digits.h"
#include "framework/format.h"
#include "framework/ports/language_port.h"

namespace raxen {
namespace {

constexpr int kSignificantDigits = 7;
constexpr int kFirstUnitExponent = 6;
constexpr int kLetterDecimals = 3;
constexpr int kLetterGroup = 3;
constexpr int kKoreanGroup = 4;

/// What the two forms share: zero, small numbers written out, and numbers from 10^`endExponent` on, which have no
/// unit. `withUnit` writes the rest.
template <class WithUnit>
std::string UnitText(double value, int endExponent, WithUnit withUnit) {
  // Written as a negation so that not-a-number gives "0" too, along with zero and negatives.
  if (!(value > 0)) return "0";
  if (std::isinf(value)) return Format("{0}", value);

  const DecimalDigits digits(value, kSignificantDigits);
  if (digits.Exponent() < 0) return "0";
  if (digits.Exponent() < kFirstUnitExponent) return Format("{0:#,###}", value);

  std::string text;
  if (digits.Exponent() < endExponent) {
    withUnit(text, digits);
  } else {
    digits.AppendScientific(text, kLetterDecimals);
  }
  return text;
}

// 123457000 has exponent 8, so unit 2; moved down six places it is 123.457, and the text is
// 123.457A.
void AppendLetterForm(std::string& text, const DecimalDigits& digits) {
  const int unit = digits.Exponent() / kLetterGroup;
  digits.Shifted(-unit * kLetterGroup).AppendFixed(text, {.maxDecimals = kLetterDecimals});
  text += DoubleExtension::Units[unit];
}

/// Appends the groups of four digits from the first one down to `lowestUnit`, leaving out those that are all zeros.
void AppendKoreanGroups(std::string& text, const DecimalDigits& digits, int lowestUnit) {
  for (int unit = digits.Exponent() / kKoreanGroup; unit >= lowestUnit; --unit) {
    const int group = digits.Group((unit + 1) * kKoreanGroup - 1, kKoreanGroup);
    if (group > 0) text.append(std::to_string(group)).append(DoubleExtension::Units_KR[unit]);
  }
}

void AppendKoreanForm(std::string& text, const DecimalDigits& digits) {
  // Keeps the top two groups: 123456789 starts at unit 2 and stops at unit 1, giving 1억2345만.
  // UnitText sends only exponents from 6 up, so the lowest unit is never negative.
  AppendKoreanGroups(text, digits, digits.Exponent() / kKoreanGroup - 1);
}

}  // namespace

std::string DoubleExtension::ToUnitString(double value) {
  if (Port<LanguagePort>::Get().IsKorean()) return ToUnitString_KR(value);
  return UnitText(value, Units.size() * kLetterGroup, AppendLetterForm);
}

std::string DoubleExtension::ToUnitString_KR(double value) {
  std::string text = UnitText(value, Units_KR.size() * kKoreanGroup, AppendKoreanForm);
  if (value > 0 && text == "0") Debug::LogErrorFormat("[X] - ToCurrencyString({0})", value);
  return text;
}

std::string DoubleExtension::ToPriceString(double value) { return Format("{0:##,##0}", value); }

std::string IntExtension::ToCurrencyString(int value) {
  // Zero would leave the text empty, since groups of zeros are skipped, and a negative would wrap
  // in the unsigned cast.
  if (value <= 0) return "0";
  std::string text;
  AppendKoreanGroups(text, DecimalDigits(false, static_cast<std::uint64_t>(value)), 0);
  return text;
}

}  // namespace raxen
