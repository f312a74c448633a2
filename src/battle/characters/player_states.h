#pragma once

#include <string_view>

#include "battle/characters/character_list.h"
#include "battle/characters/fsm_ability.h"
#include "engine/tween/tween.h"
#include "gamedata/spec/spec_enums.h"

namespace raxen {

class AnimationAbility;
class BuffAbility;
class DetectAbility;
class MovementAbility;
class PlayerAttackAbility;
class PlayerObject;
class RaxenAbility;
class WeaponAbility;
struct AttackPreset;

/// What the hero's states share: his abilities, and the questions they all ask. Base is NormalState or CoroutineState.
template <class Base>
class PlayerState : public Base {
 public:
  using Base::Base;

  void Init() override;
  void LogicUpdate(float /*deltaTime*/) override {}

 protected:
  double StatOf(Enum_StatType type) const;

  /// Whichever of the two the hero's mode calls for.
  std::string_view ForMode(std::string_view normal, std::string_view raxen) const;

  /// Enters Raxen mode if the gauge is full and the player has left that to the game.
  bool TryAutoRaxen();

  void AttackOrRun(double range);

  PlayerObject* _player = nullptr;
  FSMAbility* _fsm = nullptr;
  AnimationAbility* _animation = nullptr;
  MovementAbility* _movement = nullptr;
  DetectAbility* _detect = nullptr;
  PlayerAttackAbility* _attack = nullptr;
  WeaponAbility* _weapon = nullptr;
  RaxenAbility* _raxen = nullptr;
  BuffAbility* _buffs = nullptr;
};

extern template class PlayerState<NormalState>;
extern template class PlayerState<CoroutineState>;

/// Does nothing: the hero waits here for the first battle.
class PlayerInitState : public NormalState {
 public:
  using NormalState::NormalState;
};

class PlayerIdleState : public PlayerState<NormalState> {
 public:
  using PlayerState::PlayerState;

  void Enter() override;
  void LogicUpdate(float deltaTime) override;
};

/// Runs towards the monsters, and dashes if they keep him waiting.
class PlayerRunState : public PlayerState<NormalState> {
 public:
  using PlayerState::PlayerState;

  void Enter() override;
  void LogicUpdate(float deltaTime) override;

 private:
  bool TryExit();

  float _dashTimer = 0;
};

/// A state whose animation lands its blow with the event "attack".
class PlayerSwingState : public PlayerState<CoroutineState> {
 public:
  using PlayerState::PlayerState;

  void Init() override;
  void Exit() override;

 protected:
  /// Plays the animation once and listens for its blow. Returns how long it lasts.
  float Swing(std::string_view animationName, float speed);
  virtual void Attack() = 0;

  CharacterList _targets;

 private:
  bool _isSwinging = false;
};

/// One normal swing. The weapon's presets take turns.
class PlayerAttackState : public PlayerSwingState {
 public:
  using PlayerSwingState::PlayerSwingState;

  Task<> Enter_Coroutine() override;

 private:
  void Attack() override;

  size_t _attackCount = 0;
  const AttackPreset* _currentAttackPreset = nullptr;
};

/// The swing that opens Raxen mode: it throws back what is near, and kills ordinary stage monsters outright.
class PlayerRaxenState : public PlayerSwingState {
 public:
  using PlayerSwingState::PlayerSwingState;

  Task<> Enter_Coroutine() override;

 private:
  void Attack() override;
};

/// Closes the distance to the nearest monster in `dashTime` seconds.
class PlayerDashState : public PlayerState<CoroutineState> {
 public:
  PlayerDashState(CharacterObject* owner, StateMachine* stateMachine, float dashTime);

  Task<> Enter_Coroutine() override;
  void Exit() override;

 private:
  float _dashTime;
  Tween _tweenDash;
};

/// Holds the hero while a skill plays its animation. The skill lets him go.
class PlayerSkillState : public PlayerState<CoroutineState> {
 public:
  using PlayerState::PlayerState;

  Task<> Enter_Coroutine() override;
};

class PlayerDeathState : public PlayerState<CoroutineState> {
 public:
  using PlayerState::PlayerState;

  Task<> Enter_Coroutine() override;
};

}  // namespace raxen
