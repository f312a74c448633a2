#include "gamedata/progression/dice_stat.h"

#include "gamedata/save/save_archive.h"

namespace raxen {

void DiceStat::Describe(SaveArchive& archive) {
  STORED(StatType);
  STORED(Grade);
  STORED(IsLock);
  STORED(IsEmpty);

  // An option that the game does not know costs its slot, not the whole part.
  const bool isKnown = StatType >= Enum_StatType{} && StatType < Enum_StatType::Count && Grade >= Enum_ItemGrade::D &&
                       Grade <= Enum_ItemGrade::SSR;
  if (archive.IsReading() && !isKnown) *this = {};
}

void DiceStat::Fill(Enum_StatType statType, Enum_ItemGrade grade) {
  IsEmpty = false;
  StatType = statType;
  Grade = grade;
}

}  // namespace raxen
