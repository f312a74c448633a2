#pragma once

#include "gamedata/save/save_data_base.h"

namespace raxen {

/// The stats that gold buys.
enum class Enum_UpgradeStat {
  attackLevel,
  healthLevel,
  criticalChanceLevel,
  criticalDamageLevel,
  healthStealLevel,
  superCriticalChanceLevel,
  superCriticalDamageLevel,
  Count,
};

/// The save part of gold growth: seven stats, each with a table of one row for each level. A level-up copies the new
/// row's value into the save. `attack` and `health` are not in `Stat`: the player's formulas read them directly.
/// For a value outside the seven stats the getters answer 0.
class GoldGrowthData final : public StatDataBase {
 public:
  int attackLevel = 1;
  int healthLevel = 1;
  int criticalChanceLevel = 1;
  int criticalDamageLevel = 1;
  int healthStealLevel = 1;
  int superCriticalChanceLevel = 1;
  int superCriticalDamageLevel = 1;
  double attack = 10;
  double health = 100;
  float criticalChancePercentage = 0;
  float criticalDamagePercentage = 0;
  float healthStealPercentage = 0;
  float superCriticalChancePercentage = 0;
  float superCriticalDamagePercentage = 0;

  void Initialize() override { CalculateStat(); }
  void CalculateStat() override;
  void Describe(SaveArchive& archive) override;

  int GetLevel(Enum_UpgradeStat statType) const;
  double GetStatValue(Enum_UpgradeStat statType) const;

  /// Whether the stat's table has a next level. Without one, the price and the next value are 0.
  bool IsEnableLevelUp(Enum_UpgradeStat statType) const;
  double GetPrice(Enum_UpgradeStat statType) const;
  double GetNextStatValue(Enum_UpgradeStat statType) const;

  /// Raises the level by one. The caller has paid GetPrice in gold.
  bool TryLevelUp(Enum_UpgradeStat statType);

 protected:
  eDataType DataType() const override { return eDataType::GOLDGROWTH; }
};

}  // namespace raxen
