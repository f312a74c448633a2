#pragma once

#include <vector>

#include "gamedata/save/reward.h"
#include "gamedata/save/save_data_base.h"

namespace raxen {

/// The save part of the runes. Runes won in the tower fall into the slots at random, and each one is a single try at
/// its slot's next level. The getters throw std::out_of_range for a slot outside the table.
class RuneGrowthData final : public StatDataBase {
 public:
  void Initialize() override;
  void CalculateStat() override;
  void Describe(SaveArchive& archive) override;

  int GetLevel(int statIndex) const { return _levels.at(statIndex); }
  int GetRuneAmount(int statIndex) const { return _counts.at(statIndex); }
  int GetCost(int statIndex) const;
  double GetValue(int statIndex) const;
  double GetNextValue(int statIndex) const;

  bool IsMaxLevel(int statIndex) const;
  bool IsEnableLevelUp(int statIndex) const;

  /// Whether some slot could try for a level.
  bool IsRuneExist() const;

  /// The chance of the next try in percent; 0 for a slot outside the table or at its last level.
  int GetProbability(int slotIndex) const;

  /// Spends a rune whether or not the try succeeds.
  bool TryLevelUp(int statIndex);
  void ConsumeRune(int statIndex);

  /// Spreads `amount` runes over the slots, roughly evenly. `rewards` becomes one entry for each slot that got any.
  void AddRune(int amount, std::vector<Reward>& rewards);

 protected:
  eDataType DataType() const override { return eDataType::RUNEGROWTH; }

 private:
  std::vector<int> _levels;
  std::vector<int> _counts;
};

}  // namespace raxen
