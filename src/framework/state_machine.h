#pragma once

#include "engine/async/routine.h"
#include "engine/scene/component.h"

namespace raxen {

class CharacterObject;
class StateMachine;

/// One thing a fighter can be doing. It is initialised the first time it becomes current and entered every time.
class State {
 public:
  State(CharacterObject* owner, StateMachine* stateMachine) : _owner(owner), _stateMachine(stateMachine) {}
  virtual ~State() = default;

  bool Inited() const { return _inited; }

  /// An override fetches what it needs and calls this one.
  virtual void Init() { _inited = true; }
  virtual void Enter() = 0;

  /// Run in place of Enter for a CoroutineState, and for no other.
  virtual Task<> Enter_Coroutine() = 0;
  virtual void LogicUpdate(float deltaTime) = 0;
  virtual void Exit() = 0;

 protected:
  CharacterObject* _owner;
  StateMachine* _stateMachine;

 private:
  bool _inited = false;
};

/// A state that acts only through its enter routine: the machine calls neither its Enter nor its LogicUpdate.
class CoroutineState : public State {
 public:
  using State::State;

  void Enter() override {}
  void Exit() override {}
};

/// Holds a fighter's current state and runs its enter routine. The states belong to whoever made them.
class StateMachine final : public Component {
 public:
  /// Null before the first Initialize.
  State* CurrentState() const { return _currentState; }

  /// Makes a state current without calling Exit on the one before.
  void Initialize(State& startingState);

  /// Stops the enter routine, exits the current state and enters the new one, even if the two are the same. A routine
  /// that calls this goes on to its next wait and ends there.
  void ChangeState(State& newState);

  void LogicUpdate(float deltaTime);

 private:
  State* _currentState = nullptr;
  bool _isCoroutineState = false;
  Routine _innerEnterCoroutine;
};

}  // namespace raxen
