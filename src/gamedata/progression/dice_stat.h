#pragma once

#include "framework/item_types.h"
#include "gamedata/spec/spec_enums.h"

namespace raxen {

class SaveArchive;

/// What an option slot stores, on an item or on the hero's rank: the stat and the grade that the dice gave it. The
/// bonus itself is looked up in the tables, so a rebalance reaches options that are already rolled.
struct DiceStat {
  Enum_StatType StatType = Enum_StatType::Damage;
  Enum_ItemGrade Grade = Enum_ItemGrade::D;
  bool IsLock = false;
  bool IsEmpty = true;

  Enum_ItemGrade GetGrade() const { return Grade; }

  /// Whether the next roll would throw away an SR or SSR option.
  bool IsHighGradeAtRisk() const { return !IsEmpty && !IsLock && Grade > Enum_ItemGrade::S; }

  void Describe(SaveArchive& archive);

 protected:
  void Fill(Enum_StatType statType, Enum_ItemGrade grade);

  /// This grade's column in the last row of this stat; 0 when empty or when there is no such row.
  template <class Rows>
  float ValueIn(const Rows& rows) const {
    for (auto row = rows.rbegin(); !IsEmpty && row != rows.rend(); ++row) {
      if (row->statType != StatType) continue;
      const float columns[] = {row->D, row->C, row->B, row->A, row->S, row->SR, row->SSR};
      return Grade >= Enum_ItemGrade::D && Grade <= Enum_ItemGrade::SSR ? columns[static_cast<int>(Grade)] : 0.0f;
    }
    return 0.0f;
  }
};

}  // namespace raxen
