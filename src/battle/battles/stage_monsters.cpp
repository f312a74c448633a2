/*
 * Adapts the common monster to its roles in a stage: ordinary, mini boss and boss. Each InitStat
 * runs the base version first and then multiplies the result, and Init decides which health bar is
 * shown.
 */
#include "battle/battles/stage_monsters.h"

#include <array>

#include "battle/characters/animation_ability.h"
#include "battle/characters/monster_states.h"
#include "battle/ports/battle_hud_port.h"
#include "battle/presentation/healthbar.h"
#include "engine/core/numeric.h"

namespace raxen {

namespace {

float BossScale(int monsterTypeIndex) {
  constexpr int kFirstScaled = 4;
  // clang-format off
  constexpr std::array<float, 31> kScales = {
      1.5f, 1.65f, 1.3f, 1.0f, 1.0f, 1.0f, 1.1f, 1.0f, 1.5f, 1.3f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.8f,
      2.0f, 1.5f,  1.0f, 1.0f, 1.0f, 1.7f, 2.0f, 1.8f, 1.0f, 1.5f, 2.3f, 2.0f, 1.8f, 1.8f, 1.7f};
  // clang-format on
  return HasIndex(kScales, monsterTypeIndex - kFirstScaled) ? kScales[monsterTypeIndex - kFirstScaled] : 1;
}

}  // namespace

void StageMonsterObject::Init(int level, int monsterTypeIndex, const SkeletonDataAsset* skeletonDataAsset,
                              const AttackPreset* attackPreset) {
  MonsterObject::Init(level, monsterTypeIndex, skeletonDataAsset, attackPreset);
  HealthbarFactory::Instance().Show(*this);
}

void StageMiniBossMonster::InitStat() {
  MonsterObject::InitStat();
  // Evaluated from right to left: the maximum is raised first and then copied to the current
  // health, so he starts with a full bar.
  _currentHealth = Stat[Enum_StatType::Health] *= 10;
}

std::unique_ptr<State> StageMiniBossMonster::MakeAttackState(StateMachine& stateMachine) {
  return std::make_unique<GoldGoblinAttackState>(this, &stateMachine);
}

void StageBossMonster::Init(int level, int monsterTypeIndex, const SkeletonDataAsset* skeletonDataAsset,
                            const AttackPreset* attackPreset) {
  // Calls MonsterObject::Init directly, which passes over the healthbar that
  // StageMonsterObject::Init would show. The boss has the HUD's bar in its place.
  MonsterObject::Init(level, monsterTypeIndex, skeletonDataAsset, attackPreset);
  BattleHud().ShowBossHealthbar(*this);
}

void StageBossMonster::InitStat() {
  MonsterObject::InitStat();
  Stat[Enum_StatType::Damage] *= kBossDamageFactor;
  _currentHealth = Stat[Enum_StatType::Health] *= kBossHealthFactor;
  // The animation ability must already exist when the stats are set.
  GetAbility<AnimationAbility>()->SetSkeletonSize(BossScale(_monsterTypeIndex));
}

}  // namespace raxen
