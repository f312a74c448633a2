/*
 * Runs the dragon dungeon around one boss, whose own counters supply the score, the groggy gauge
 * and the row that sets the pay. BeginRun creates him and starts the shared boss intro, which in
 * turn starts the battle. The getters can be called before any run, and then give 0.
 */
#include "battle/battles/dragon_dungeon_battle.h"

#include "battle/battles/dragon_dungeon_monster_object.h"
#include "battle/characters/monster_object_factory.h"
#include "battle/characters/player_object.h"
#include "battle/ports/dungeon_ui_port.h"
#include "battle/presentation/background_manager.h"
#include "framework/refresh_event.h"
#include "gamedata/spec/spec_data_manager.h"

namespace raxen {

namespace {

constexpr float kMonsterSpawnOffsetX = 7;
constexpr int kBackground = 2;
constexpr int kBlackDragonSkeleton = 1;
// With the shared pause of 0.5 and zoom of 2 seconds, the fight starts about 0.5 + 2 + 0.9 + 2 =
// 5.4 seconds after the intro begins.
constexpr BossIntro kIntro{.growlToShake = 0.9f, .shakeToFight = 2};

}  // namespace

DragonDungeonBattle::DragonDungeonBattle()
    : DungeonBattle(Enum_DungeonType::Dragon, Enum_BattleType::DragonDungeon, kMonsterSpawnOffsetX) {}

void DragonDungeonBattle::BeginRun() {
  // Measured from where the hero stands now: with him at x 3, the offset of 7 puts the lair at x
  // 10.
  const Vec3 lair = _player->Position() + Vec3(_monsterSpawnOffsetX, 0);
  BackgroundManager::Instance().SetDungeonBackground(kBackground, false);
  EnterArena(lair);

  // The cast is to a reference, so an object of another class throws here instead of leaving a
  // null pointer for later.
  _dungeonMonsterObject = &dynamic_cast<DragonDungeonMonsterObject&>(
      MonsterObjectFactory::Instance().Make(Enum_MonsterType::DragonDungeonMonster, kBlackDragonSkeleton, 0));
  Enlist(*_dungeonMonsterObject, lair);
  // Sent once the dragon is set, so that listeners which read the getters see this run's boss.
  RefreshEvent::Trigger(Enum_RefreshEventType::Battle);
  StartSequence(PlayBossIntro(_dungeonMonsterObject, kIntro));
}

double DragonDungeonBattle::GetDungeonScore() const {
  return _dungeonMonsterObject != nullptr ? _dungeonMonsterObject->HitDamage() : 0;
}

float DragonDungeonBattle::GroggyTime() const {
  return _dungeonMonsterObject != nullptr ? _dungeonMonsterObject->GroggyTime() : 0;
}

float DragonDungeonBattle::GroggyNormalizedValue() const {
  return _dungeonMonsterObject != nullptr ? _dungeonMonsterObject->GroggyNormalizedTime() : 0;
}

int DragonDungeonBattle::ReportedState() const {
  return _dungeonMonsterObject != nullptr ? _dungeonMonsterObject->GetLevel() : 0;
}

std::vector<Reward> DragonDungeonBattle::GrantRewards() {
  // Needs the dragon that BeginRun made. Emptying the last bar leaves his level on the last row,
  // so the lookup stays within the table.
  const auto& reached = SpecDataManager::Instance().GetSpecDragonDungeon().at(_dungeonMonsterObject->GetLevel());
  return {Earn(Enum_CurrencyType::PromotionStone, reached.promoStoneAmount)};
}

void DragonDungeonBattle::OnBattleFinish() {
  DungeonUi().HideDragonHealthBar();
  DungeonUi().HideDragonGroggyBar();
}

}  // namespace raxen
