/*
 * Runs a dungeon floor as a chain of monster waves until enough kills are made. BeginRun resets
 * the count and spawns the first wave; from then on OnMonsterEvent drives the run, counting deaths
 * and, once a wave is wiped out, either spawning the next or clearing the battle. The kill count
 * is the shared state: it sets the progress, and the progress sets the level of the next wave.
 */
#include "battle/battles/equipment_dungeon_battle.h"

#include "battle/battles/battle_manager.h"
#include "battle/characters/monster_object_factory.h"
#include "battle/characters/player_object.h"
#include "battle/ports/dungeon_ui_port.h"
#include "battle/presentation/background_manager.h"
#include "engine/core/numeric.h"
#include "engine/core/random.h"
#include "framework/refresh_event.h"
#include "framework/sound_manager.h"
#include "gamedata/spec/spec_data_manager.h"

namespace raxen {

namespace {

constexpr float kMonsterSpawnOffsetX = 18;
constexpr float kMonsterSpacing = 0.5f;
constexpr int kBackground = 1;

}  // namespace

EquipmentDungeonBattle::EquipmentDungeonBattle()
    : DungeonBattle(Enum_DungeonType::Equipment, Enum_BattleType::EquipmentDungeon, kMonsterSpawnOffsetX) {}

const SpecEquipmentDungeon& EquipmentDungeonBattle::Floor() const {
  return SpecDataManager::Instance().GetSpecEquipmentDungeon().at(Level());
}

void EquipmentDungeonBattle::BeginRun() {
  BackgroundManager::Instance().SetDungeonBackground(kBackground, true);
  // Reset before SpawnMonster, which reads the progress to choose the first wave's level.
  _monsterKillCount = 0;
  DungeonUi().ShowEquipmentProgressBar();
  SpawnMonster();
  BattleManager::Instance().StartBattle();
}

// The hard hurdle is tested first, and both tests are strict. With a hurdle of 0.5, a wave spawned
// at 15 of 30 kills keeps the easier level, and one spawned at 16 gets the harder.
int EquipmentDungeonBattle::WaveLevel() const {
  const SpecDungeonSystemValue& rules = SpecDataManager::Instance().GetSpecDungeonSystemValue().at(0);
  if (GetProgress() > rules.equipHardHurdle) return Floor().hardMonsterLevel;
  return GetProgress() > rules.equipNormalHurdle ? Floor().normalMonsterLevel : Floor().easyMonsterLevel;
}

void EquipmentDungeonBattle::SpawnMonster() {
  _monsterObjects.clear();
  const std::vector<int>& types = Floor().monterTypes;
  const int level = WaveLevel();
  // The upper bound is exclusive for whole numbers, hence the + 1: a wave has 7 or 8 monsters.
  const int count = Random::Range(_minSpawnCount, _maxSpawnCount + 1);
  for (int i = 0; i < count; ++i) {
    const int typeIndex = types.at(Random::Range(0, CountOf(types)));
    MonsterObject& monster =
        MonsterObjectFactory::Instance().Make(Enum_MonsterType::EquipmentDungeonMonster, typeIndex, level);
    // Each monster stands 0.5 behind the one before and sees that much farther, so the rear
    // notices the hero along with the front. The eighth has a setback of 3.5 and stands 21.5 away.
    const float setback = kMonsterSpacing * static_cast<float>(i);
    monster.AddDetectRange(setback);
    Enlist(monster, _player->Position() + _player->Right() * (_monsterSpawnOffsetX + setback));
  }
  RefreshEvent::Trigger(Enum_RefreshEventType::Battle);
}

void EquipmentDungeonBattle::OnMonsterEvent(MonsterEvent e) {
  if (e.Type == Enum_MonsterEventType::Death) {
    SoundManager::Instance().OnNormalMonsterDeath();
    ++_monsterKillCount;
    RefreshEvent::Trigger(Enum_RefreshEventType::Battle);
  }

  BattleManager& manager = BattleManager::Instance();
  // Nothing happens until the whole wave is dead, and a battle no longer running gets neither a
  // new wave nor a second clear. Four waves bring 28 to 32 kills: at 30 or more the floor is
  // cleared, while 28 or 29 call for a fifth wave.
  if (IsAnyMonsterAlive() || !manager.IsBattleRunning()) return;
  if (GetProgress() < 1) return SpawnMonster();
  DungeonUi().HideEquipmentProgressBar();
  manager.ClearBattle();
}

std::vector<Reward> EquipmentDungeonBattle::GrantRewards() {
  return {Earn(Enum_CurrencyType::EnchantStone, Floor().enchantStoneAmount),
          Earn(Enum_CurrencyType::EquipmentPromotionStone, Floor().promoStoneAmount)};
}

// A run that ends short of the needed kills never reaches the hiding in OnMonsterEvent, so the bar
// is hidden here too.
void EquipmentDungeonBattle::OnBattleFinish() { DungeonUi().HideEquipmentProgressBar(); }

}  // namespace raxen
