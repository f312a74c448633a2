#include "gamedata/progression/dice_stat.h"

#include "gamedata/save/save_archive.h"

namespace raxen {

void DiceStat::Describe(SaveArchive& archive) {
  STORED(StatType);
  STORED(Grade);
  STORED(IsLock);
  STORED(IsEmpty);
}

void DiceStat::Fill(Enum_StatType statType, Enum_ItemGrade grade) {
  IsEmpty = false;
  StatType = statType;
  Grade = grade;
}

}  // namespace raxen
