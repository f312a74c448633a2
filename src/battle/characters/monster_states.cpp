/*
 * Defines how a monster behaves, as states that hand over to each other. Idle moves on to Run once
 * the battle is running, Run walks left until the hero is in range, and Attack strikes once and
 * returns to Idle, which starts the round again. Hit also returns to Idle, while Death ends with
 * Kill. The states reach the monster through abilities that Init looks up.
 */
#include "battle/characters/monster_states.h"

#include "battle/battles/battle_manager.h"
#include "battle/characters/animation_ability.h"
#include "battle/characters/character_object.h"
#include "battle/characters/detect_ability.h"
#include "battle/characters/mesh_renderer_ability.h"
#include "battle/characters/monster_abilities.h"
#include "battle/characters/movement_ability.h"
#include "engine/async/waits.h"
#include "engine/skeleton/animation_state.h"

namespace raxen {

namespace {

using Id = Enum_MonsterStateType;

/// The time that the death effect has after the animation.
constexpr float kDeathLinger = 0.6f;

}  // namespace

template <class Base>
void MonsterState<Base>::Init() {
  Base::Init();
  CharacterObject& monster = *this->_owner;
  _fsm = monster.GetAbility<FSMAbility>();
  _animation = monster.GetAbility<AnimationAbility>();
  _movement = monster.GetAbility<MovementAbility>();
  _detect = monster.GetAbility<PlayerDetectAbility>();
  _attack = monster.GetAbility<MonsterAttackAbility>();
}

template <class Base>
bool MonsterState<Base>::IsPlayerInRange() const {
  return _detect->Detect(this->_owner->Stat[Enum_StatType::AttackRange]);
}

template <class Base>
float MonsterState<Base>::PlayOnce(std::string_view animationName) {
  _animation->PlayAnimation(animationName, false);
  return _animation->GetDuration(animationName, 1);
}

// The template's methods are defined in this file only, so another Base needs its own line here
// and in the header.
template class MonsterState<NormalState>;
template class MonsterState<CoroutineState>;

void MonsterIdleState::Enter() {
  // While the battle runs, Idle is left at once and its animation must not start, or it would
  // replace "walk".
  if (!TryExit()) _animation->PlayAnimation("idle", true);
}

void MonsterIdleState::LogicUpdate(float /*deltaTime*/) { TryExit(); }

bool MonsterIdleState::TryExit() {
  if (!BattleManager::Instance().IsBattleRunning()) return false;
  _fsm->ChangeState(Id::Run);
  return true;
}

void MonsterRunState::Enter() { _animation->PlayAnimation("walk", true); }

void MonsterRunState::LogicUpdate(float deltaTime) {
  if (IsPlayerInRange()) {
    _fsm->ChangeState(Id::Attack);
  } else {
    _movement->MoveToLeft(deltaTime);
  }
}

Task<> MonsterAttackState::Enter_Coroutine() {
  // A dead owner leaves here without the change to Idle below, which would take him out of Death.
  if (_owner->IsDeath()) co_return;
  if (IsPlayerInRange()) co_await Strike();
  _fsm->ChangeState(Id::Idle);
}

Task<> MonsterAttackState::Strike() {
  // Comes before PlayOnce, since it sets the bone's travel for the animation about to start.
  _attack->AimMissile();
  const float duration = PlayOnce("attack");
  co_await WaitSeconds(duration / 3);
  // For an animation of 1.2 seconds the hit lands at 0.4, and the state waits out the other 0.8.
  // The range was checked before the swing and is not checked again here.
  _attack->Attack(1);
  co_await WaitSeconds(duration * 2 / 3);
}

Task<> GoldGoblinAttackState::Strike() {
  PlayOnce("idle");
  // Without this wait he would run through Idle, Run and Attack again without a pause.
  co_await WaitSeconds(1);
}

Task<> MonsterHitState::Enter_Coroutine() {
  co_await WaitSeconds(PlayOnce("knockback"));
  _fsm->ChangeState(Id::Idle);
}

void MonsterDeathState::Init() {
  MonsterState::Init();
  // The animation itself times the effect through its "death" event, whose value is the effect's
  // scale. Subscribing in Enter_Coroutine instead would add another handler at each death of a
  // reused monster.
  _animation->AnimationState().OnEvent.Add([this](const AnimationTrack&, const AnimationEvent& event) {
    if (event.name != "death") return;
    _owner->GetAbility<MonsterVFXAbility>()->PlayDeathVFX(event.value);
    _owner->GetAbility<ShadowAbility>()->Hide();
  });
}

Task<> MonsterDeathState::Enter_Coroutine() {
  // Comes before the wait, so that the hero's detection passes over the monster while it is still
  // falling.
  _owner->SetAlive(false);
  // An animation of 1 second leads to Kill after 1.6.
  co_await WaitSeconds(PlayOnce("death") + kDeathLinger);
  _owner->Kill();
}

}  // namespace raxen
