/*
 * Runs an endless chase in which killing one goblin brings the next. BeginRun zeroes both counters
 * and spawns the first; each death then adds time and a kill, and OnMonsterEvent spawns a
 * successor as soon as nobody is alive. The spawn count serves as the next goblin's level, while
 * the kill count is the score and picks the reward row.
 */
#include "battle/battles/goblin_dungeon_battle.h"

#include "battle/battles/battle_manager.h"
#include "battle/characters/monster_object_factory.h"
#include "battle/characters/player_object.h"
#include "battle/ports/dungeon_ui_port.h"
#include "battle/presentation/background_manager.h"
#include "engine/core/random.h"
#include "framework/refresh_event.h"
#include "framework/sound_manager.h"
#include "gamedata/save/table_access.h"
#include "gamedata/spec/spec_data_manager.h"

namespace raxen {

namespace {

constexpr float kMonsterSpawnOffsetX = 16;
constexpr int kBackground = 0;
constexpr int kGoldGoblinSkeleton = 0;

}  // namespace

GoblinDungeonBattle::GoblinDungeonBattle()
    : DungeonBattle(Enum_DungeonType::Goblin, Enum_BattleType::GoblinDungeon, kMonsterSpawnOffsetX) {}

void GoblinDungeonBattle::BeginRun() {
  BackgroundManager::Instance().SetDungeonBackground(kBackground, true);
  // Both must be zero before SpawnMonster, which takes the first goblin's level from the spawn
  // count.
  _monsterSpawnCount = _monsterKillCount = 0;
  SpawnMonster();
  BattleManager::Instance().StartBattle();
}

void GoblinDungeonBattle::SpawnMonster() {
  // The dead are dropped, since the pool hands the same objects out again.
  _monsterObjects.clear();
  // The count is raised after it is read: the first goblin has level 0, the second level 1. While
  // a goblin lives, the spawn count is one ahead of the kills.
  MonsterObject& goblin = MonsterObjectFactory::Instance().Make(Enum_MonsterType::GoblinDungeonMonster,
                                                                kGoldGoblinSkeleton, _monsterSpawnCount++);
  // The goblin appears 17 to 21 units from the hero along x, so the time lost in reaching him
  // varies.
  Enlist(goblin, _player->Position() + Vec3(_monsterSpawnOffsetX + Random::Range(1.0f, 5.0f), 0));
  RefreshEvent::Trigger(Enum_RefreshEventType::Battle);
}

void GoblinDungeonBattle::OnMonsterEvent(MonsterEvent e) {
  if (e.Type == Enum_MonsterEventType::Death) {
    SoundManager::Instance().OnNormalMonsterDeath();
    // Added to the time that is left, so quick kills can stretch the run.
    _currentBattleRemainTime += SpecDataManager::Instance().GetSpecDungeonSystemValue().at(0).goblinKillTime;
    ++_monsterKillCount;
    RefreshEvent::Trigger(Enum_RefreshEventType::Battle);
  }
  if (!IsAnyMonsterAlive()) SpawnMonster();
}

std::vector<Reward> GoblinDungeonBattle::GrantRewards() {
  // The kills have no upper limit, so the nearest row is taken where an exact key could be
  // missing.
  const SpecGoblinDungeon& row = NearestRow(SpecDataManager::Instance().GetSpecGoblinDungeon(), _monsterKillCount);
  return {Earn(Enum_CurrencyType::Gold, row.gold), Earn(Enum_CurrencyType::Gem, row.gem)};
}

void GoblinDungeonBattle::OnBattleFail() {
  DungeonUi().HideGoblinProgressBar();
  DungeonBattle::OnBattleFail();
}

void GoblinDungeonBattle::OnBattleFinish() { DungeonUi().HideGoblinProgressBar(); }

}  // namespace raxen
