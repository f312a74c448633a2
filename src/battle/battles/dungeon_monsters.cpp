/*
 * Sets up the monsters of the goblin and tower dungeons: their stats, looks and HUD bars. Each
 * Init lets its base class finish the object before the HUD is handed a reference to it. InitStat
 * reads the spec tables by `_level`, which is the goblin's place in the run or the tower floor,
 * and MakeAttackState supplies the way the monster attacks.
 */
#include "battle/battles/dungeon_monsters.h"

#include "battle/characters/animation_ability.h"
#include "battle/ports/dungeon_ui_port.h"
#include "engine/core/random.h"
#include "gamedata/save/table_access.h"
#include "gamedata/spec/spec_data_manager.h"

namespace raxen {

namespace {

constexpr int kGoldGoblinType = 36;
constexpr float kLionSwipeTime = 0.47f;

// Two monsters built from the same row can thus notice the hero at different distances, up to 2
// apart.
float ExtraDetectRange() { return Random::Range(0.0f, 2.0f); }

}  // namespace

void GoblinDungeonMonsterObject::Init(int level, int monsterTypeIndex, const SkeletonDataAsset* skeletonDataAsset,
                                      const AttackPreset* attackPreset) {
  StageMonsterObject::Init(level, monsterTypeIndex, skeletonDataAsset, attackPreset);
  DungeonUi().ShowGoblinProgressBar(*this);
}

void GoblinDungeonMonsterObject::InitStat() {
  const SpecDataManager& spec = SpecDataManager::Instance();
  const SpecMonsterType& type = spec.GetSpecMonsterType().at(kGoldGoblinType);
  // Damage is 0, and only the health follows the level. Goblin levels count up with no limit, so
  // the row is looked up by nearness and not by an exact key.
  SetStats(0, NearestRow(spec.GetSpecGoblinDungeon(), _level).monsterHp, type.moveSpeed, type.attackRange);
  Stat[Enum_StatType::DetectRange] += ExtraDetectRange();
}

std::unique_ptr<State> GoblinDungeonMonsterObject::MakeAttackState(StateMachine& stateMachine) {
  return std::make_unique<GoldGoblinAttackState>(this, &stateMachine);
}

void TowerDungeonMonsterObject::Init(int level, int monsterTypeIndex, const SkeletonDataAsset* skeletonDataAsset,
                                     const AttackPreset* attackPreset) {
  ArenaBossObject::Init(level, monsterTypeIndex, skeletonDataAsset, attackPreset);
  // Even floors get the red lion and odd ones the blue: floor 4 is red, floor 5 blue.
  GetAbility<AnimationAbility>()->SetSkin(level % 2 == 0 ? "lion_red" : "lion_blue");
  DungeonUi().ShowTowerHealthBar(*this);
}

void TowerDungeonMonsterObject::InitStat() {
  const SpecDataManager& spec = SpecDataManager::Instance();
  // Two lookups: the floor's row gives a boss level, and that level picks the damage and health.
  // Both keys must exist, since at() does not fall back to a near row.
  const SpecMonster& strength = spec.GetSpecMonster().at(spec.GetSpecTowerDungeon().at(_level).bossLevel);
  const SpecMonsterType& type = spec.GetSpecMonsterType().at(_monsterTypeIndex);
  SetStats(strength.damage * kBossDamageFactor, strength.HP * kBossHealthFactor, type.moveSpeed, type.attackRange);
  Stat[Enum_StatType::DetectRange] += ExtraDetectRange();
}

std::unique_ptr<State> TowerDungeonMonsterObject::MakeAttackState(StateMachine& stateMachine) {
  return std::make_unique<TowerDungeonMonsterAttackState>(this, &stateMachine);
}

Task<> TowerDungeonMonsterAttackState::Strike() { return LandBlows("attack", 2, kLionSwipeTime); }

}  // namespace raxen
