#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace raxen {

/// The texts of the game's large numbers. Below a million they are written out; from there on Korean counts in units
/// of four digits (1억2345만) and every other language in letters of three (123.457A). Past the last unit a number is
/// shown in scientific notation. Anything below 1 is "0".
class DoubleExtension {
 public:
  /// Entry i stands for 10^(4i).
  static constexpr std::array<std::string_view, 29> Units_KR = {
      "",   "만", "억", "조", "경", "해", "자", "양", "구", "간", "정", "재", "극", "항", "아",
      "나", "불", "무", "홍", "몽", "라", "크", "센", "도", "르", "마", "파", "루", "네"};

  /// Entry i stands for 10^(3i).
  static constexpr std::array<std::string_view, 28> Units = {"",  "",  "A", "B", "C", "D", "E", "F", "G", "H",
                                                             "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R",
                                                             "S", "T", "U", "V", "W", "X", "Y", "Z"};

  /// The form of the current language.
  static std::string ToUnitString(double value);
  static std::string ToUnitString_KR(double value);

  static std::string ToDamageString(double value) { return ToUnitString(value); }
  static std::string ToHealthString(double value) { return ToUnitString(value); }
  static std::string ToStatString(double value) { return ToUnitString(value); }

  /// A whole number with thousands separators.
  static std::string ToPriceString(double value);
};

/// The same texts for floats.
class FloatExtension {
 public:
  static std::string ToUnitString(float value) { return DoubleExtension::ToUnitString(value); }
  static std::string ToCurrencyString(float value) { return ToUnitString(value); }
  static std::string ToDamageString(float value) { return ToUnitString(value); }
  static std::string ToHealthString(float value) { return ToUnitString(value); }
  static std::string ToStatString(float value) { return ToUnitString(value); }
  static std::string ToPriceString(float value) { return DoubleExtension::ToPriceString(value); }
};

/// The texts of whole amounts.
class IntExtension {
 public:
  static constexpr std::span<const std::string_view, 20> Units = std::span(DoubleExtension::Units_KR).first<20>();

  /// Every digit, in Korean units: 1억2345만6789.
  static std::string ToCurrencyString(int value);
  static std::string ToPriceString(int value) { return DoubleExtension::ToPriceString(value); }
};

}  // namespace raxen
