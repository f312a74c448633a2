/*
 * Runs a fight around two monsters: a dummy whose damage taken is the score, and a boss who enters
 * through a timed sequence. Init prepares the arena, spawns the dummy and starts the sequence,
 * which pauses the battle, zooms, waits, spawns the boss, waits again and resumes. FlowPreset must
 * be set before that, since the sequence reads its zoom and delays. A boss challenge hides the
 * monsters and starts the same sequence anew.
 */
#include "devtools/skill_tool/tool_battle.h"

#include <limits>

#include "battle/battles/battle_manager.h"
#include "battle/battles/dragon_dungeon_monster_object.h"
#include "battle/characters/monster_object_factory.h"
#include "battle/characters/player_object.h"
#include "battle/ports/dungeon_ui_port.h"
#include "battle/presentation/background_manager.h"
#include "battle/presentation/battle_camera.h"
#include "battle/presentation/presets.h"
#include "engine/async/waits.h"

namespace raxen {

namespace {

constexpr float kMonsterSpawnOffsetX = 6;
constexpr int kDragonBackground = 2;

// Drops the fraction: 2.7 waits 2 seconds, and 0.9 does not wait at all.
Task<> WaitWholeSeconds(float seconds) {
  if (seconds >= 1) co_await WaitRealSeconds(std::trunc(seconds));
}

}  // namespace

ToolBattle::ToolBattle() : Battle(Enum_BattleType::Tool, kMonsterSpawnOffsetX) {}

void ToolBattle::OnCreate() {
  Battle::OnCreate();
  GameEventManager::AddListener<MonsterEvent>(*this);
}

void ToolBattle::OnBattleInit() {
  const Vec3 lair = _player->Position() + Vec3(_monsterSpawnOffsetX, 0);
  BackgroundManager::Instance().SetDungeonBackground(kDragonBackground, false);
  EnterArena(lair);
  _currentBattleRemainTime = std::numeric_limits<float>::max();
  SpawnDummy(lair);
  StartSequence(BattleFlow());
}

void ToolBattle::SpawnDummy(Vec3 position) {
  _monsterObjects.clear();
  // The cast to a reference throws if the factory makes another kind of monster, so _dummy never
  // becomes null here.
  _dummy = &dynamic_cast<DragonDungeonMonsterObject&>(
      MonsterObjectFactory::Instance().Make(Enum_MonsterType::DragonDungeonMonster, 0, 0));
  _dummy->SetPosition(position);
  _monsterObjects.push_back(_dummy);
  RefreshEvent::Trigger(Enum_RefreshEventType::Battle);
}

Task<> ToolBattle::BattleFlow() {
  BattleManager::Instance().PauseBattle();
  BattleCamera::Instance().StartZoom(FlowPreset->ZoomFactor, FlowPreset->ZoomSpeed);
  co_await WaitWholeSeconds(FlowPreset->MonsterSpawnDelay);
  SpawnBoss();
  co_await WaitWholeSeconds(FlowPreset->BattleStartDelay);
  BattleManager::Instance().ResumeBattle();
}

void ToolBattle::SpawnBoss() {
  _boss = &MonsterObjectFactory::Instance().Make(Enum_MonsterType::StageBossMonster, 0, 0);
  _boss->SetPosition(_player->Position() + _player->Right() * _monsterSpawnOffsetX);
  _monsterObjects.push_back(_boss);
}

void ToolBattle::OnClickBossChallenge() {
  BattleCamera::Instance().StartZoom(1, 0);
  MonsterObjectFactory::Instance().HideAll();
  StartSequence(BattleFlow());
}

// Before the dummy is spawned the score is 0.
double ToolBattle::GetDungeonScore() const { return _dummy != nullptr ? _dummy->HitDamage() : 0; }

void ToolBattle::OnBattleFinish() {
  DungeonUi().HideDragonHealthBar();
  DungeonUi().HideDragonGroggyBar();
}

}  // namespace raxen
