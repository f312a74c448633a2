#pragma once

#include <functional>
#include <vector>

#include "gamedata/progression/dice_stat.h"

namespace raxen {

/// One option slot of an item.
struct EquipmentDiceStat : DiceStat {
  /// An empty slot cannot be locked.
  void ToggleLock() { IsLock = !IsEmpty && !IsLock; }

  /// Sets the option, unless the slot is locked.
  void InitDiceStat(Enum_StatType statType, Enum_ItemGrade grade);

  float GetStatValue() const;
};

/// The option slots of one item, re-rolled together with dice.
class EquipmentDiceStatContainer {
 public:
  std::vector<EquipmentDiceStat> DiceSlotList;

  /// Appends empty slots until there are `diceCount`.
  void InitDice(int diceCount);

  /// In dice; it rises with the number of locked slots.
  int GetRollPrice() const;
  bool IsEnableRoll() const;
  bool IsHighGradeExist() const;

  /// Pays and re-rolls the unlocked slots, then calls `onRolled`. When that would lose a high grade and `force` is
  /// off, it asks the player and returns false; the roll and `onRolled` then follow the player's OK.
  bool TryRoll(bool force, const std::function<void()>& onRolled = {});

  /// One drawn grade for each slot, locked or not.
  std::vector<Enum_ItemGrade> GachaDiceGrade() const;
  static Enum_ItemGrade GetDiceGrade();

  void Describe(SaveArchive& archive);
};

}  // namespace raxen
