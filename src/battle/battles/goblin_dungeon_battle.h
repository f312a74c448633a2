#pragma once

#include "battle/battles/dungeon_battle.h"

namespace raxen {

/// A hunt against the clock. Gold goblins come one at a time, each tougher than the last, and each kill buys time. The
/// kills are the score, and set the gold and the gems paid.
class GoblinDungeonBattle final : public DungeonBattle {
 public:
  GoblinDungeonBattle();

  double GetDungeonScore() const override { return _monsterKillCount; }

 private:
  void BeginRun() override;
  void OnMonsterEvent(MonsterEvent e) override;
  int ReportedState() const override { return _monsterKillCount; }
  std::vector<Reward> GrantRewards() override;
  void OnBattleFail() override;
  void OnBattleFinish() override;

  void SpawnMonster();

  int _monsterSpawnCount = 0;
  int _monsterKillCount = 0;
};

}  // namespace raxen
