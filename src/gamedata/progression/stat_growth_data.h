#pragma once

#include <vector>

#include "gamedata/save/save_data_base.h"

namespace raxen {

/// The save part of mastery: stats bought with the points that each user level gives, and refunded in full by a
/// reset. An index outside the table throws std::out_of_range.
class StatGrowthData final : public StatDataBase {
 public:
  int ResetCount = 0;

  void Initialize() override;
  void CalculateStat() override;
  void Describe(SaveArchive& archive) override;

  int GetLevel(int statIndex) const { return _levels.at(statIndex); }

  /// In mastery points, the same for every level.
  int GetCost(int statIndex) const;
  double GetValue(int statIndex) const;
  double GetNextValue(int statIndex) const;

  bool IsEnoughPlayerLevel(int statIndex) const;
  bool IsMaxLevel(int statIndex) const;

  /// Open and below its cap; the points are not tested.
  bool IsEnableLevelUp(int statIndex) const;

  /// The levels that the points held would buy.
  int GetEnableTryCount(int statIndex) const;

  bool TryLevelUp(int statIndex) { return TryBuyLevels(statIndex, 1); }
  bool TryMaxLevelUp(int statIndex) { return TryBuyLevels(statIndex, GetEnableTryCount(statIndex)); }
  void ResetStatPoint();

 protected:
  eDataType DataType() const override { return eDataType::STATGROWTH; }

 private:
  bool TryBuyLevels(int statIndex, int count);

  std::vector<int> _levels;
};

}  // namespace raxen
