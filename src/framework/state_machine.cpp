/*
 * Switches a fighter's state: the running enter routine is stopped, the old state exits, then the
 * new one is set up and entered.
 */
#include "framework/state_machine.h"

namespace raxen {

void StateMachine::Initialize(State& startingState) {
  _currentState = &startingState;
  _isCoroutineState = dynamic_cast<CoroutineState*>(&startingState) != nullptr;
  if (!startingState.Inited()) startingState.Init();

  _innerEnterCoroutine.Stop();
  if (!_isCoroutineState) {
    startingState.Enter();
  } else if (Object().ActiveSelf()) {
    // Runs only while the object is active; otherwise the state is current but its routine is not
    // started.
    _innerEnterCoroutine.Restart(*this, startingState.Enter_Coroutine());
  }
}

void StateMachine::ChangeState(State& newState) {
  _innerEnterCoroutine.Stop();
  if (_currentState != nullptr) _currentState->Exit();
  Initialize(newState);
}

void StateMachine::LogicUpdate(float deltaTime) {
  if (_currentState != nullptr && !_isCoroutineState) _currentState->LogicUpdate(deltaTime);
}

}  // namespace raxen
