#pragma once

#include <array>
#include <memory>

#include "battle/characters/character_ability.h"
#include "framework/state_machine.h"

namespace raxen {

enum class Enum_PlayerStateType : int {
  Init = 0,
  Idle = 1,
  Run = 2,
  Skill = 3,
  Death = 4,
  Attack = 5,
  Dash = 6,
  Raxen = 7,
  Tool_RaxenEnter = 8,
  Count = 9,
};

enum class Enum_MonsterStateType : int {
  Init = 0,
  Idle = 1,
  Run = 2,
  Death = 3,
  Attack = 4,
  Hit = 5,
  DragonGroggy = 6,
  Count = 7,
};

/// Owns a fighter's states by id, and runs its state machine. Registering an id twice, or entering one that was never
/// registered, is a programming error and throws.
class FSMAbility final : public CharacterAbility {
 public:
  /// The id of a state of the hero or of a monster.
  struct StateId {
    StateId(Enum_PlayerStateType type) : value(static_cast<size_t>(type)) {}
    StateId(Enum_MonsterStateType type) : value(static_cast<size_t>(type)) {}

    size_t value;
  };

  void Init() override;
  void ProcessAbility(float deltaTime) override;

  class StateMachine& StateMachine() const {
    return *_stateMachine;
  }

  void Register(StateId type, std::unique_ptr<State> state);

  /// Registers a new S, made of the fighter, its machine and `args`.
  template <class S, class... Args>
  void Register(StateId type, Args... args) {
    Register(type, std::make_unique<S>(_onwerObject, _stateMachine, args...));
  }

  void Initialize(StateId type);
  void ChangeState(StateId type);
  bool CurrentStateEquals(StateId type) const;

 private:
  State& Registered(StateId type) const;

  class StateMachine* _stateMachine = nullptr;
  std::array<std::unique_ptr<State>, static_cast<size_t>(Enum_PlayerStateType::Count)> _states;
};

/// A state that works in Enter, LogicUpdate and Exit, each of which does nothing unless it is overridden.
class NormalState : public State {
 public:
  using State::State;

  void Enter() override {}
  Task<> Enter_Coroutine() override;
  void LogicUpdate(float /*deltaTime*/) override {}
  void Exit() override {}
};

}  // namespace raxen
