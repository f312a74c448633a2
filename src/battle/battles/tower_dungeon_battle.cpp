/*
 * Runs a tower floor as a single duel: BeginRun looks up the floor's spec, sets the hall, makes
 * the lion and starts his intro. The stored pointer to him then carries the rest, since his death
 * event clears the battle and his health rate is what gets reported. GrantRewards draws from the
 * spec that BeginRun stored, so it needs BeginRun to have run.
 */
#include "battle/battles/tower_dungeon_battle.h"

#include "battle/battles/battle_manager.h"
#include "battle/battles/boss_arena.h"
#include "battle/characters/monster_object_factory.h"
#include "battle/characters/player_object.h"
#include "battle/ports/dungeon_ui_port.h"
#include "battle/presentation/background_manager.h"
#include "engine/core/numeric.h"
#include "engine/core/random.h"
#include "framework/refresh_event.h"
#include "framework/sound_manager.h"
#include "gamedata/progression/rune_growth_data.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/spec/spec_data_manager.h"

namespace raxen {

namespace {

constexpr float kMonsterSpawnOffsetX = 11;
/// The red hall; the blue one of the odd floors follows it.
constexpr int kFirstBackground = 3;
constexpr int kLionType = 4;
constexpr BossIntro kIntro{.zoomsInRealTime = true, .growlToShake = 0.6f, .shakeToFight = 1};

}  // namespace

TowerDungeonBattle::TowerDungeonBattle()
    : DungeonBattle(Enum_DungeonType::Tower, Enum_BattleType::TowerDungeon, kMonsterSpawnOffsetX) {}

void TowerDungeonBattle::BeginRun() {
  _towerDungeonSpec = &SpecDataManager::Instance().GetSpecTowerDungeon().at(Level());
  const Vec3 lionPosition = _player->Position() + Vec3(_monsterSpawnOffsetX, 0);
  // An even floor gets background 3 + 0 = 3, an odd one 3 + 1 = 4.
  BackgroundManager::Instance().SetDungeonBackground(kFirstBackground + Level() % 2, false);
  // Every battle starts with the hero at the origin, so this is half way between the two.
  EnterArena(lionPosition * 0.5f);

  // A cast to a reference throws on a wrong type, so the pointer never ends up null here.
  _towerMonsterObject = &dynamic_cast<ArenaBossObject&>(
      MonsterObjectFactory::Instance().Make(Enum_MonsterType::TowerDungeonMonster, kLionType, Level()));
  Enlist(*_towerMonsterObject, lionPosition);
  RefreshEvent::Trigger(Enum_RefreshEventType::Battle);
  StartSequence(PlayBossIntro(_towerMonsterObject, kIntro));
}

void TowerDungeonBattle::OnMonsterEvent(MonsterEvent e) {
  if (e.Type != Enum_MonsterEventType::Death || e.monster != _towerMonsterObject) return;
  SoundManager::Instance().OnBossMonsterDeath();
  BattleManager::Instance().ClearBattle();
}

int TowerDungeonBattle::ReportedState() const {
  // Reports 0 until the lion is made, then his health in percent: a rate of 0.5 gives 50.
  return _towerMonsterObject != nullptr ? Saturate<int>(_towerMonsterObject->GetHealthRate() * 100) : 0;
}

std::vector<Reward> TowerDungeonBattle::GrantRewards() {
  // Range leaves out its upper bound, hence the added 1: amounts of 10 to 20 draw from Range(10,
  // 21). SaturatingAdd keeps a maximum at the integer limit from wrapping round.
  const int runes = Random::Range(_towerDungeonSpec->runeMinAmount, SaturatingAdd(_towerDungeonSpec->runeMaxAmount, 1));
  std::vector<Reward> rewards;
  PlayerDataManager::RuneGrowthData().AddRune(runes, rewards);
  return rewards;
}

void TowerDungeonBattle::OnBattleFinish() { DungeonUi().HideTowerHealthBar(); }

}  // namespace raxen
