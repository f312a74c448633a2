#pragma once

#include <functional>
#include <vector>

#include "gamedata/progression/dice_stat.h"
#include "gamedata/save/stat.h"

namespace raxen {

/// One option slot of the hero's rank. It counts, rolls and locks only while it is active, which follows from the
/// rank and is not stored.
struct PromotionDiceStat : DiceStat {
  bool IsActive = false;

  void SetActivation(bool isActive) { IsActive = isActive; }
  void ToggleLock() { IsLock = IsActive && !IsEmpty && !IsLock; }
  bool CanRoll() const { return IsActive && !IsLock; }

  /// Sets the option, unless the slot is locked or inactive.
  void InitDiceStat(Enum_StatType statType, Enum_ItemGrade grade);

  float GetStatValue() const;
};

/// The rank's option slots with a stat sheet of their own: the player's formulas treat their damage and health as
/// factors apart from the rank's.
class PromotionDiceStatContainer {
 public:
  std::vector<PromotionDiceStat> DiceSlotList;
  std::function<void()> OnStatCalculate;

  const class Stat& Stat() const { return _stat; }

  /// Appends empty slots until there are `diceCount`.
  void InitDice(int diceCount);

  /// Makes the first `activeCount` slots the active ones, and the sheet theirs.
  void ActiveDiceSlot(int activeCount);
  void CalculateStat();

  /// In dice; it rises with the number of locked slots.
  int GetRollPrice() const;
  bool IsEnableRoll() const;
  bool IsHighGradeExist() const;

  /// Pays and re-rolls the unlocked active slots. When that would lose a high grade and `force` is off, it asks the
  /// player and returns false; the roll then follows the player's OK.
  bool TryRoll(bool force);

  /// One drawn grade for each slot, whether or not it can roll.
  std::vector<Enum_ItemGrade> GachaDiceGrade() const;
  static Enum_ItemGrade GetDiceGrade();

  void Describe(SaveArchive& archive);

 private:
  class Stat _stat;
};

}  // namespace raxen
