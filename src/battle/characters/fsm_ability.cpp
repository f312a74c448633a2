/*
 * Keeps a fighter's states in an array indexed by id, and passes them to a state machine component
 * that does the switching. A state has to be registered before Initialize or ChangeState names it;
 * ProcessAbility then drives the machine.
 */
#include "battle/characters/fsm_ability.h"

#include <stdexcept>

#include "engine/async/waits.h"
#include "framework/format.h"

namespace raxen {

void FSMAbility::Init() {
  CharacterAbility::Init();
  // Looked up once, so a repeated Init keeps the machine that the registered states were given.
  if (_stateMachine == nullptr) _stateMachine = &Object().GetOrAddComponent<class StateMachine>();
}

void FSMAbility::ProcessAbility(float deltaTime) { _stateMachine->LogicUpdate(deltaTime); }

void FSMAbility::Register(StateId type, std::unique_ptr<State> state) {
  // The array has the hero's 9 slots, which also covers the monsters' 7 ids; at() throws beyond
  // that.
  std::unique_ptr<State>& slot = _states.at(type.value);
  if (slot) throw std::logic_error(Format("{0} has a state {1} already", Object().Name(), type.value));
  slot = std::move(state);
}

void FSMAbility::Initialize(StateId type) { _stateMachine->Initialize(Registered(type)); }

void FSMAbility::ChangeState(StateId type) { _stateMachine->ChangeState(Registered(type)); }

bool FSMAbility::CurrentStateEquals(StateId type) const {
  const State* state = _states.at(type.value).get();
  // Without the null check, an empty slot would match a machine that has no current state.
  return state != nullptr && state == _stateMachine->CurrentState();
}

State& FSMAbility::Registered(StateId type) const {
  State* state = _states.at(type.value).get();
  if (state == nullptr) throw std::out_of_range(Format("{0} has no state {1}", Object().Name(), type.value));
  return *state;
}

Task<> NormalState::Enter_Coroutine() { co_await NextFrame(); }

}  // namespace raxen
