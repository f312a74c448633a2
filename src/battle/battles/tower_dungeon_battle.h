#pragma once

#include "battle/battles/dungeon_battle.h"

namespace raxen {

class ArenaBossObject;
struct SpecTowerDungeon;

/// Floors that are each a duel with a lion. Killing him clears the floor, which pays runes.
class TowerDungeonBattle final : public DungeonBattle {
 public:
  TowerDungeonBattle();

 private:
  void BeginRun() override;
  void OnMonsterEvent(MonsterEvent e) override;
  int ReportedState() const override;
  std::vector<Reward> GrantRewards() override;
  void OnBattleFinish() override;

  const SpecTowerDungeon* _towerDungeonSpec = nullptr;
  ArenaBossObject* _towerMonsterObject = nullptr;
};

}  // namespace raxen
