/*
 * Plays the hero as a loop of states: he stands, runs, dashes and swings, and what DetectAbility
 * finds in range decides which comes next. Idle and Run decide in LogicUpdate, while the attack,
 * Raxen and dash states wait in a coroutine and then choose their successor. A swing deals its
 * damage not in that coroutine but when the animation raises its "attack" event. Skill and Death
 * stand outside the loop, since neither picks a next state.
 */
#include "battle/characters/player_states.h"

#include <algorithm>
#include <array>
#include <ranges>

#include "battle/battles/battle_manager.h"
#include "battle/characters/animation_ability.h"
#include "battle/characters/detect_ability.h"
#include "battle/characters/mesh_renderer_ability.h"
#include "battle/characters/monster_object.h"
#include "battle/characters/movement_ability.h"
#include "battle/characters/player_attack_ability.h"
#include "battle/characters/player_object.h"
#include "battle/characters/raxen_ability.h"
#include "battle/presentation/battle_camera.h"
#include "battle/presentation/presets.h"
#include "battle/skills/buff_ability.h"
#include "battle/skills/weapon_ability.h"
#include "engine/async/waits.h"
#include "engine/core/numeric.h"
#include "engine/core/random.h"
#include "engine/particles/particle_effect.h"
#include "engine/skeleton/animation_state.h"
#include "framework/sound_manager.h"
#include "gamedata/save/option_manager.h"

namespace raxen {

namespace {

using Id = Enum_PlayerStateType;

/// A running hero stops this near to a monster; a standing one attacks from his range less the margin.
constexpr double kRunStopDistance = 5;
constexpr double kIdleRangeMargin = 3;

constexpr float kRunTimeBeforeDash = 0.5f;
constexpr float kRaxenRunTimeBeforeDash = 0.2f;
constexpr float kDashStopDistance = 3;

constexpr float kDeathTime = 1;

constexpr std::array<std::string_view, 4> kSwingSounds = {"raxen_sfx_attack_01", "raxen_sfx_attack_02",
                                                          "raxen_sfx_attack_03", "raxen_sfx_attack_04"};

}  // namespace

template <class Base>
void PlayerState<Base>::Init() {
  Base::Init();
  // `this->` is required because _owner belongs to a base that depends on the template parameter.
  // The abilities are looked up once, so the hero must have them before his states are
  // initialised.
  _player = dynamic_cast<PlayerObject*>(this->_owner);
  _fsm = _player->GetAbility<FSMAbility>();
  _animation = _player->GetAbility<AnimationAbility>();
  _movement = _player->GetAbility<MovementAbility>();
  _detect = _player->GetAbility<DetectAbility>();
  _attack = _player->GetAbility<PlayerAttackAbility>();
  _weapon = _player->GetAbility<WeaponAbility>();
  _raxen = _player->GetAbility<RaxenAbility>();
  _buffs = _player->GetAbility<BuffAbility>();
}

template <class Base>
double PlayerState<Base>::StatOf(Enum_StatType type) const {
  return _player->Stat[type];
}

template <class Base>
std::string_view PlayerState<Base>::ForMode(std::string_view normal, std::string_view raxen) const {
  return _raxen->IsRaxenMode() ? raxen : normal;
}

// True means that the hero has already changed state, so the caller must leave without changing it
// again.
template <class Base>
bool PlayerState<Base>::TryAutoRaxen() {
  if (!_raxen->IsEnableRaxenMode() || !OptionManager::Instance().Option().AutoRaxen) return false;
  _player->SetRaxenState(true);
  // He is refused while an entry that a skill has cut short is still pending.
  return _fsm->CurrentStateEquals(Id::Raxen);
}

template <class Base>
void PlayerState<Base>::AttackOrRun(double range) {
  _fsm->ChangeState(_detect->Detect(range) ? Id::Attack : Id::Run);
}

// The member bodies live in this .cpp, so the two bases in use are instantiated here. Another Base
// would need its own line, here and in the header.
template class PlayerState<NormalState>;
template class PlayerState<CoroutineState>;

void PlayerIdleState::Enter() { _animation->PlayAnimation(ForMode("idle", "raxener_idle"), true); }

void PlayerIdleState::LogicUpdate(float /*deltaTime*/) {
  if (!BattleManager::Instance().IsBattleRunning() || TryAutoRaxen()) return;
  // With an AttackRange of 8 he attacks from standing only what is within 5, and runs closer
  // otherwise.
  AttackOrRun(StatOf(Enum_StatType::AttackRange) - kIdleRangeMargin);
}

void PlayerRunState::Enter() {
  _dashTimer = 0;
  // The exits are tried first, so the run animation does not start when he leaves at once. The
  // timer is reset before that because TryExit reads it.
  if (!TryExit()) _animation->PlayAnimation(ForMode("run", "raxener_run"), true, 1);
}

void PlayerRunState::LogicUpdate(float deltaTime) {
  // Binding and Stun stop more than his steps: the dash timer stands still and no exit is tried
  // until they end.
  if (_buffs->IsActivateStatusEffect(Enum_Bad_Status_Effect::Binding)) return;
  if (_buffs->IsActivateStatusEffect(Enum_Bad_Status_Effect::Stun)) return;
  _dashTimer += deltaTime;
  if (!TryExit()) _movement->MoveToRight(deltaTime);
}

bool PlayerRunState::TryExit() {
  const auto leaveFor = [this](Id state) {
    _fsm->ChangeState(state);
    return true;
  };
  const BattleManager& battles = BattleManager::Instance();
  if (!battles.IsBattleRunning()) return leaveFor(Id::Idle);
  if (TryAutoRaxen()) return true;
  // Never further than he can hit, or Attack would hand him straight back.
  if (_detect->Detect(std::min(kRunStopDistance, StatOf(Enum_StatType::AttackRange)))) return leaveFor(Id::Attack);

  const CharacterList* monsters = battles.GetMonsters();
  // With nobody on the field he just runs on. The timer keeps counting, so he may dash as soon as
  // monsters appear.
  if (monsters == nullptr || monsters->empty()) return false;
  return _dashTimer >= (_raxen->IsRaxenMode() ? kRaxenRunTimeBeforeDash : kRunTimeBeforeDash) && leaveFor(Id::Dash);
}

void PlayerSwingState::Init() {
  PlayerState::Init();
  // Added once and kept for good, on an animation that the attack and Raxen states share. The flag
  // lets only the state that is swinging react to the event.
  _animation->AnimationState().OnEvent.Add([this](const AnimationTrack&, const AnimationEvent& event) {
    if (_isSwinging && event.name == "attack") Attack();
  });
}

// A swing that is cut short must not land its blow later, during another state.
void PlayerSwingState::Exit() { _isSwinging = false; }

float PlayerSwingState::Swing(std::string_view animationName, float speed) {
  _isSwinging = true;
  _animation->PlayAnimation(animationName, false, speed);
  // The duration is asked for at the same speed as the animation plays, so the caller's wait ends
  // together with the swing.
  return _animation->GetDuration(animationName, speed);
}

Task<> PlayerAttackState::Enter_Coroutine() {
  if (!_detect->Detect(StatOf(Enum_StatType::AttackRange))) {
    _fsm->ChangeState(Id::Run);
    co_return;
  }

  const AttackPresetList& presets =
      _raxen->IsRaxenMode() ? _weapon->GetRaxenAttackPresetList() : _weapon->GetNormalAttackPresetList();
  if (presets.empty()) throw std::logic_error("the hero's weapon has no swings");
  // The count is kept from one swing to the next, so three presets are played as 0, 1, 2, 0.
  _currentAttackPreset = presets[_attackCount++ % presets.size()];
  co_await WaitSeconds(Swing(_currentAttackPreset->AnimtaionName, _attack->GetAttackSpeed()));

  if (!TryAutoRaxen()) AttackOrRun(StatOf(Enum_StatType::AttackRange));
}

void PlayerAttackState::Attack() {
  // Targets are gathered when the blow lands, not when the swing starts. If all have gone by then,
  // there is no effect, no sound and no gauge.
  _detect->TryGetTargets(StatOf(Enum_StatType::AttackRange), _targets);
  RemoveUntargetable(_targets);
  if (_targets.empty()) return;

  const AttackPreset& preset = *_currentAttackPreset;
  preset.PlayShake();
  preset.PlaySlow(1);
  preset.PlayBlackout(1);
  SoundManager::Instance().PlaySound(kSwingSounds[Random::Range(0, CountOf(kSwingSounds))], 1);

  SortNearestFirst(_targets);
  // At least one target is struck, even with an AttackCount of 0. A count of 3 with two in reach
  // strikes both.
  for (CharacterObject* target : _targets | std::views::take(std::max(1, preset.AttackCount))) {
    // A kill can start the boss challenge, which takes the others off the field.
    if (target->IsTargetable()) _attack->Attack(*target);
  }
  // Counts once per blow, however many targets it struck.
  _raxen->OnPlayerAttack();
}

Task<> PlayerRaxenState::Enter_Coroutine() {
  co_await WaitSeconds(Swing("raxener", 1));
  AttackOrRun(StatOf(Enum_StatType::AttackRange));
}

void PlayerRaxenState::Attack() {
  BattleCamera::Instance().ShakeOnRaxen();
  // Reaches as far as DetectRange, where a normal swing uses AttackRange.
  _detect->TryGetTargets(StatOf(Enum_StatType::DetectRange), _targets);
  for (CharacterObject* target : _targets | std::views::reverse) {
    auto* monster = dynamic_cast<MonsterObject*>(target);
    auto* knockback = target->GetAbility<KnockbackAbility>();
    if (monster == nullptr || knockback == nullptr || !monster->IsTargetable()) continue;
    // Death comes before the push, so a killed stage monster is thrown back like the others.
    if (monster->MonsterType == Enum_MonsterType::StageMonster) monster->Death();
    knockback->Knockback(5, 0.3f, 0, nullptr);
  }
}

PlayerDashState::PlayerDashState(CharacterObject* owner, StateMachine* stateMachine, float dashTime)
    : PlayerState(owner, stateMachine), _dashTime(dashTime) {}

Task<> PlayerDashState::Enter_Coroutine() {
  // This is the battle's own list, filtered and sorted in place. It must exist, which
  // PlayerRunState checks before it asks for a dash.
  CharacterList& monsters = *BattleManager::Instance().GetMonsters();
  RemoveUntargetable(monsters);
  if (!monsters.empty()) {
    SortNearestFirst(monsters);
    _animation->PlayAnimation(ForMode("dash", "raxener_dash"), true);
    if (const SceneObject* dust = _player->Object().Find("DashVFX")) dust->GetComponent<ParticleEffect>()->Play();
    const SceneObject& nearest = monsters.front()->Object();
    // The goal is fixed when the dash starts, three units from the monster against its right
    // vector: with that vector along x and the monster at 20, he stops at 17.
    _tweenDash = Tween::Move(_player->Object(), nearest.Position() - nearest.Right() * kDashStopDistance, _dashTime);
    co_await WaitSeconds(_dashTime);
  }
  _fsm->ChangeState(Id::Run);
}

// Otherwise the tween would go on moving him under the next state.
void PlayerDashState::Exit() { _tweenDash.Kill(); }

// Ends after a frame without choosing a state, so he stays here until something outside changes
// it.
Task<> PlayerSkillState::Enter_Coroutine() { co_await NextFrame(); }

Task<> PlayerDeathState::Enter_Coroutine() {
  // Done first, so that no hit or heal counts while the death animation plays.
  _player->SetAlive(false);
  _animation->PlayAnimation("death", false);
  _player->GetAbility<MeshRendererAbility>()->FillBlack(kDeathTime);
  co_await WaitSeconds(kDeathTime);
  _player->Kill();
  // Told last, after the fade to black has had its full second.
  BattleManager::Instance().PlayerDeath();
}

}  // namespace raxen
