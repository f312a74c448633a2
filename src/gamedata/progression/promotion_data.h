#pragma once

#include <vector>

#include "gamedata/progression/promotion_dice_stat.h"
#include "gamedata/save/save_data_base.h"

namespace raxen {

/// The save part of the hero's rank. The player raises every upgrade stat to the rank's cap with promotion stones and
/// then challenges the promotion boss; winning gives the next rank, its costume and another option slot.
class PromotionData final : public StatDataBase {
 public:
  class PromotionDiceStatContainer PromotionDiceStatContainer;

  void Initialize() override;
  void CalculateStat() override;
  void Describe(SaveArchive& archive) override;

  int CurrentPromotionLevel() const { return _currentPromotionLevel; }
  bool IsAlreadyClear(int index) const { return _currentPromotionLevel >= index; }

  /// Activates one option slot for each rank reached.
  void CheckDiceUnlock();

  int GetUpgradeLevel(int index) const { return _promotionUpgradeLevels.at(index); }
  double GetUpgradeStatValue(int statIndex) const;
  double GetUpgradeNextStatValue(int statIndex) const;

  /// Past their tables these three are the largest int, so that nothing can be bought or challenged there.
  int GetUpgradePrice(int index) const;
  int GetMaxUpgradeLevel() const;
  int GetRequireStageLevel() const;

  bool IsEnableLevelUp(int index) const;
  bool IsEnableLevelUpSlotExist() const;
  bool TryUpgradeLevelUp(int index);

  bool IsEnableChallenge() const;
  bool TryChallenge();

  /// The promotion battle of `level` was won.
  void OnClearPromotionBattle(int level);

 protected:
  eDataType DataType() const override { return eDataType::PROMOTION; }

 private:
  int _currentPromotionLevel = 0;
  std::vector<int> _promotionUpgradeLevels;
};

}  // namespace raxen
