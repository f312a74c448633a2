#pragma once

#include "battle/battles/boss_arena.h"

namespace raxen {

/// The blue dragon who guards the next rank. He never moves, and the HUD shows his health.
class PromotionMonsterObject final : public ArenaBossObject {
 public:
  void Init(int level, int monsterTypeIndex, const SkeletonDataAsset* skeletonDataAsset,
            const AttackPreset* attackPreset) override;
  void InitStat() override;
  std::string GetMonsterName() const override;

 private:
  std::unique_ptr<State> MakeAttackState(StateMachine& stateMachine) override;
};

/// By the toss of a coin, a claw and a bite of half the damage each, or one breath.
class PromotionMonsterAttackState final : public ArenaBossAttackState {
 public:
  using ArenaBossAttackState::ArenaBossAttackState;

 private:
  Task<> Strike() override;
};

}  // namespace raxen
