#pragma once

#include <array>
#include <cstddef>

#include "gamedata/spec/spec_enums.h"

namespace raxen {

/// A sheet with one value for each Enum_StatType. Chances and bonuses are fractions: 0.25 means 25 %.
/// An index that names no stat throws std::out_of_range.
class Stat {
 public:
  static constexpr int kCount = static_cast<int>(Enum_StatType::Count);

  double& operator[](int index) { return _values.at(static_cast<std::size_t>(index)); }
  double operator[](int index) const { return _values.at(static_cast<std::size_t>(index)); }
  double& operator[](Enum_StatType type) { return (*this)[static_cast<int>(type)]; }
  double operator[](Enum_StatType type) const { return (*this)[static_cast<int>(type)]; }

  void Clear() { _values = {}; }
  void Reset() { Clear(); }
  Stat Copy() const { return *this; }

  /// These four work value by value and end with ValidCheck. Multiple and Divide read `stat` as percentages.
  void Plus(const Stat& stat);
  void Minus(const Stat& stat);
  void Multiple(const Stat& stat);
  void Divide(const Stat& stat);

  /// Raises every negative value to 0.
  void ValidCheck();

 private:
  std::array<double, kCount> _values{};
};

}  // namespace raxen
