#pragma once

#include "battle/characters/fsm_ability.h"

namespace raxen {

class AnimationAbility;
class MonsterAttackAbility;
class MovementAbility;
class PlayerDetectAbility;

/// What the monsters' states share: the monster's abilities. Base is NormalState or CoroutineState.
template <class Base>
class MonsterState : public Base {
 public:
  using Base::Base;

  void Init() override;
  void LogicUpdate(float /*deltaTime*/) override {}

 protected:
  bool IsPlayerInRange() const;

  /// Plays an animation once, and returns how long it lasts at speed 1.
  float PlayOnce(std::string_view animationName);

  FSMAbility* _fsm = nullptr;
  AnimationAbility* _animation = nullptr;
  MovementAbility* _movement = nullptr;
  PlayerDetectAbility* _detect = nullptr;
  MonsterAttackAbility* _attack = nullptr;
};

extern template class MonsterState<NormalState>;
extern template class MonsterState<CoroutineState>;

class MonsterInitState final : public NormalState {
 public:
  using NormalState::NormalState;
};

/// Stands until the battle runs.
class MonsterIdleState final : public MonsterState<NormalState> {
 public:
  using MonsterState::MonsterState;

  void Enter() override;
  void LogicUpdate(float deltaTime) override;

 private:
  bool TryExit();
};

/// Walks until the hero is in range.
class MonsterRunState final : public MonsterState<NormalState> {
 public:
  using MonsterState::MonsterState;

  void Enter() override;
  void LogicUpdate(float deltaTime) override;
};

/// One attack on a hero who is in range, and then back to Idle. A kind with an attack of its own overrides Strike.
class MonsterAttackState : public MonsterState<CoroutineState> {
 public:
  using MonsterState::MonsterState;

  Task<> Enter_Coroutine() override;

 protected:
  /// Plays "attack", and lands the hit a third of the way in.
  virtual Task<> Strike();
};

/// A gold goblin never strikes: he stands before the hero and waits.
class GoldGoblinAttackState final : public MonsterAttackState {
 public:
  using MonsterAttackState::MonsterAttackState;

 private:
  Task<> Strike() override;
};

class MonsterHitState final : public MonsterState<CoroutineState> {
 public:
  using MonsterState::MonsterState;

  Task<> Enter_Coroutine() override;
};

/// Dies, lingers for the death effect, and returns to the pool.
class MonsterDeathState final : public MonsterState<CoroutineState> {
 public:
  using MonsterState::MonsterState;

  void Init() override;
  Task<> Enter_Coroutine() override;
};

}  // namespace raxen
