#pragma once

#include "battle/battles/boss_arena.h"
#include "battle/battles/stage_monsters.h"

namespace raxen {

/// A gold goblin, whose level is his place in the run. He never strikes.
class GoblinDungeonMonsterObject final : public StageMonsterObject {
 public:
  void Init(int level, int monsterTypeIndex, const SkeletonDataAsset* skeletonDataAsset,
            const AttackPreset* attackPreset) override;
  void InitStat() override;

 private:
  std::unique_ptr<State> MakeAttackState(StateMachine& stateMachine) override;
};

/// A member of the equipment dungeon's waves, which fights as a stage's monster does.
class EquipmentDungeonMonsterObject final : public StageMonsterObject {};

/// The lion of a tower floor, whose level is the floor. The HUD shows his health.
class TowerDungeonMonsterObject final : public ArenaBossObject {
 public:
  void Init(int level, int monsterTypeIndex, const SkeletonDataAsset* skeletonDataAsset,
            const AttackPreset* attackPreset) override;
  void InitStat() override;

 private:
  std::unique_ptr<State> MakeAttackState(StateMachine& stateMachine) override;
};

/// Two swipes of half the damage each.
class TowerDungeonMonsterAttackState final : public ArenaBossAttackState {
 public:
  using ArenaBossAttackState::ArenaBossAttackState;

 private:
  Task<> Strike() override;
};

}  // namespace raxen
