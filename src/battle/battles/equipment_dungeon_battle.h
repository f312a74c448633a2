#pragma once

#include "battle/battles/dungeon_battle.h"

namespace raxen {

struct SpecEquipmentDungeon;

/// Floors of waves that grow stronger at two hurdles. The wave that brings the kills to thirty clears the floor, which
/// pays the stones that improve equipment.
class EquipmentDungeonBattle final : public DungeonBattle {
 public:
  EquipmentDungeonBattle();

  /// The kills as a fraction of those needed. The last wave may take it past 1.
  float GetProgress() const { return _monsterKillCount / _totalMonsterCount; }

 private:
  void BeginRun() override;
  void OnMonsterEvent(MonsterEvent e) override;
  int ReportedState() const override { return static_cast<int>(GetProgress()); }
  std::vector<Reward> GrantRewards() override;
  void OnBattleFinish() override;

  const SpecEquipmentDungeon& Floor() const;
  int WaveLevel() const;
  void SpawnMonster();

  float _monsterKillCount = 0;
  const float _totalMonsterCount = 30;
  const int _minSpawnCount = 7;
  const int _maxSpawnCount = 8;
};

}  // namespace raxen
