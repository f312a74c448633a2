#pragma once

#include "battle/characters/monster_object.h"

namespace raxen {

/// A member of a stage's groups.
class StageMonsterObject : public MonsterObject {
 public:
  void Init(int level, int monsterTypeIndex, const SkeletonDataAsset* skeletonDataAsset,
            const AttackPreset* attackPreset) override;
};

/// The gold goblin that comes after a hundred kills: tough, rich and harmless.
class StageMiniBossMonster final : public StageMonsterObject {
 public:
  void InitStat() override;

 private:
  std::unique_ptr<State> MakeAttackState(StateMachine& stateMachine) override;
};

/// The boss of a stage. The HUD shows his health.
class StageBossMonster final : public MonsterObject {
 public:
  void Init(int level, int monsterTypeIndex, const SkeletonDataAsset* skeletonDataAsset,
            const AttackPreset* attackPreset) override;
  void InitStat() override;
};

}  // namespace raxen
