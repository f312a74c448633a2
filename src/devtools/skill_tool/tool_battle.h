#pragma once

#include "battle/battles/battle.h"
#include "battle/characters/monster_event.h"
#include "framework/game_event_manager.h"

namespace raxen {

class DragonDungeonMonsterObject;

/// The tool scene's fight: the dragon's lair with a dragon to practise on, and a stage boss who makes his entry. It has
/// no time limit and no end.
class ToolBattle final : public Battle, public GameEventListener<MonsterEvent> {
 public:
  ToolBattle();

  /// Clears the field, and plays the boss's entry again.
  void OnClickBossChallenge();

  std::string GetBattleTitle() const override { return "TOol"; }
  double GetDungeonScore() const override;
  void OnGameEvent(MonsterEvent /*event*/) override {}

 private:
  void OnCreate() override;
  void OnBattleInit() override;
  void OnBattleStart() override {}
  void OnBattleClear() override {}
  void OnBattleFail() override {}
  void OnBattleFinish() override;

  void SpawnDummy(Vec3 position);
  void SpawnBoss();
  Task<> BattleFlow();

  DragonDungeonMonsterObject* _dummy = nullptr;
  MonsterObject* _boss = nullptr;
};

}  // namespace raxen
