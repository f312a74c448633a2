/*
 * Gives the promotion boss his stats, name and attacks. The level sets his basic strength, while
 * the player's current rank scales his health on top of that. Init shows his health on the HUD
 * after the base setup, and each strike picks one of two attacks at random.
 */
#include "battle/battles/promotion_monster_object.h"

#include "battle/ports/battle_hud_port.h"
#include "framework/util_code.h"
#include "gamedata/progression/promotion_data.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/spec/localize.h"
#include "gamedata/spec/spec_data_manager.h"

namespace raxen {

namespace {

constexpr double kReach = 10;
constexpr float kClawTime = 0.4325f;
constexpr float kBreathTime = 0.6f;

}  // namespace

void PromotionMonsterObject::Init(int level, int monsterTypeIndex, const SkeletonDataAsset* skeletonDataAsset,
                                  const AttackPreset* attackPreset) {
  ArenaBossObject::Init(level, monsterTypeIndex, skeletonDataAsset, attackPreset);
  BattleHud().ShowBossHealthbar(*this);
}

void PromotionMonsterObject::InitStat() {
  const SpecDataManager& spec = SpecDataManager::Instance();
  const SpecMonster& strength = spec.GetSpecMonster().at(_level);
  const int rank = PlayerDataManager::PromotionData().CurrentPromotionLevel();
  // The rank's factor raises the health alone; the damage depends only on the level.
  const double health = strength.HP * kBossHealthFactor * spec.GetSpecPromotionStage().at(rank).healthFactor;
  // With a speed of 0 he cannot close a gap, so his reach has to cover it. PromotionBattle places
  // him 7 from the hero, within the reach of 10.
  SetStats(strength.damage * kBossDamageFactor, health, 0, kReach);
}

std::string PromotionMonsterObject::GetMonsterName() const { return Localize::GetString("Monster_BlueDragon"); }

std::unique_ptr<State> PromotionMonsterObject::MakeAttackState(StateMachine& stateMachine) {
  return std::make_unique<PromotionMonsterAttackState>(this, &stateMachine);
}

Task<> PromotionMonsterAttackState::Strike() {
  return UtilCode::GetChance(50) ? LandBlows("attack_A", 2, kClawTime) : LandBlows("attack_B", 1, kBreathTime);
}

}  // namespace raxen
