#pragma once

#include "battle/battles/boss_arena.h"

namespace raxen {

class BuffAbility;

/// The black dragon. His health is a chain of bars, one for each row of his table, so he never dies. Debuffs that are
/// kept on him long enough make him groggy: he stops, and for a while every hit on him is multiplied.
class DragonDungeonMonsterObject final : public ArenaBossObject {
 public:
  /// Always starts on the first row.
  void Init(int level, int monsterTypeIndex, const SkeletonDataAsset* skeletonDataAsset,
            const AttackPreset* attackPreset) override;
  void InitStat() override;

  /// Once the run is decided he takes no more hits, so the score stands.
  bool TryTakeHit(double damage, Enum_DamageType damageType, CharacterObject* from) override;

  /// Moves on from an emptied bar, past as many more as the excess empties. Past the last, the battle is cleared.
  void CheckLevelUp();

  /// The row that he is on.
  int GetLevel() const { return _level; }

  /// All the damage that he has taken in this run.
  double HitDamage() const { return _hitDamage; }

  void SetGroggyState(bool isOn);
  float GroggyTime() const;
  float GroggyNormalizedTime() const;

  bool IsGroggy = false;

 private:
  void InitFSM() override;
  std::unique_ptr<State> MakeAttackState(StateMachine& stateMachine) override;
  void OnTakeHit(double damage, Enum_DamageType damageType, CharacterObject* from) override;
  void OnDeath() override;
  void OnFrame() override;

  double _hitDamage = 0;
  float _requireDebuffTime = 5;
  float _deBuffedTimer = 0;
  float _groggyTimer = 0;
  float _groggyDuration = 10;
  float _groggyDamage = 300;
  BuffAbility* _buffAbility = nullptr;
};

/// Breathes fire, which lands half way through.
class DragonAttackState final : public ArenaBossAttackState {
 public:
  using ArenaBossAttackState::ArenaBossAttackState;

 private:
  Task<> Strike() override;
};

/// Slumps until the dragon wakes himself.
class DragonGroggyState final : public MonsterState<NormalState> {
 public:
  using MonsterState::MonsterState;

  void Enter() override;
};

}  // namespace raxen
