#pragma once

#include "battle/battles/dungeon_battle.h"

namespace raxen {

class DragonDungeonMonsterObject;

/// A race for damage against a dragon that cannot die. The damage is the score, and the health bar that it reaches sets
/// the promotion stones paid. Emptying the last bar ends the run as the clock would.
class DragonDungeonBattle final : public DungeonBattle {
 public:
  DragonDungeonBattle();

  double GetDungeonScore() const override;

  /// The seconds until the dragon turns groggy, or until he recovers.
  float GroggyTime() const;

  /// Rises to 1 as he gathers debuffs, and falls to 0 while he is groggy.
  float GroggyNormalizedValue() const;

 private:
  void BeginRun() override;
  int ReportedState() const override;
  std::vector<Reward> GrantRewards() override;
  void OnBattleFinish() override;

  DragonDungeonMonsterObject* _dungeonMonsterObject = nullptr;
};

}  // namespace raxen
