/*
 * Sets up two kinds of tool hero and their practice target. Both heroes start from an empty stat
 * sheet, fetch their abilities, register their states and only then initialize the state machine.
 * The first passes the canvas's calls on to abilities whose pointers are filled in OnStart, so
 * those calls have to come later. The second begins in Init and goes to Idle in OnStart. The
 * target gets its health back whenever it dies.
 */
#include "devtools/skill_tool/tool_characters.h"

#include "battle/characters/animation_ability.h"
#include "battle/characters/raxen_ability.h"
#include "devtools/skill_tool/tool_abilities.h"
#include "devtools/skill_tool/tool_player_states.h"
#include "engine/skeleton/skeleton_renderer.h"

namespace raxen {

namespace {

using Id = Enum_PlayerStateType;

constexpr double kTargetHealth = 99999990;
constexpr double kRevivedTargetHealth = 9999999;

}  // namespace

void Tool_PlayerObject::OnCreate() { GameEventManager::AddListener<RefreshEvent>(*this); }

void Tool_PlayerObject::OnStart() {
  // The word class is needed because the member Stat hides the type of the same name.
  const class Stat empty;
  Init(&empty);
  _fsmAbility = GetAbility<FSMAbility>();
  _raxenAbility = GetAbility<RaxenAbility>();
  _toolAbility = GetAbility<ToolAbility>();

  _fsmAbility->Register<Tool_PlayerAttackState>(Id::Attack);
  _fsmAbility->Register<Tool_PlayerRunState>(Id::Run);
  _fsmAbility->Register<Tool_PlayerIdleState>(Id::Idle);
  _fsmAbility->Register<Tool_PlayerSkillState>(Id::Skill);

  // Written after Init has taken the empty sheet and before the machine is set to Run, so the
  // first state finds these values.
  Stat[Enum_StatType::Damage] = -1;
  Stat[Enum_StatType::DetectRange] = 9999999;
  Stat[Enum_StatType::AttackSpeed] = 1;
  Stat[Enum_StatType::MoveSpeed] = 2;
  _fsmAbility->Initialize(Id::Run);
}

void Tool_PlayerObject::ChangeStateToAttack() { _fsmAbility->ChangeState(Id::Attack); }
void Tool_PlayerObject::ChangeStateToSkill() { _fsmAbility->ChangeState(Id::Skill); }
void Tool_PlayerObject::ChangeStateToRun() { _fsmAbility->ChangeState(Id::Run); }
void Tool_PlayerObject::ChangeStateToIdle() { _fsmAbility->ChangeState(Id::Idle); }

void Tool_PlayerObject::SetAttackPreset(AttackPreset* preset) { _toolAbility->SetAttackPreset(preset); }
void Tool_PlayerObject::SetSkillPresetIndex(int index) { _toolAbility->SetSkillPresetIndex(index); }
void Tool_PlayerObject::ChangeContinuousAttackMode(bool isOn) { _toolAbility->ChangeContinuousAttackMode(isOn); }
void Tool_PlayerObject::ChangeRandomAttackMode(bool isOn) { _toolAbility->ChangeRandomAttackMode(isOn); }

// Whichever way the mode goes he ends up in Run, even if he stood or was attacking before.
void Tool_PlayerObject::ChangeRaxenMode(bool isOn) {
  if (isOn) {
    _raxenAbility->StartRaxen();
  } else {
    _raxenAbility->ResetRaxen();
  }
  ChangeStateToRun();
}

const SkeletonData& Tool_PlayerObject::GetSkeletonData() const {
  return Object().GetComponentInChildren<SkeletonRenderer>()->Figure().Data();
}

void ToolPlayerObject::OnCreate() {
  const class Stat empty;
  Init(&empty);
  InitAbilities();
  _fsmAbility = GetAbility<FSMAbility>();
  _raxenAbility = GetAbility<RaxenAbility>();

  _fsmAbility->Register<PlayerInitState>(Id::Init);
  _fsmAbility->Register<Tool_PlayerIdleState>(Id::Idle);
  _fsmAbility->Register<PlayerRunState>(Id::Run);
  _fsmAbility->Register<PlayerSkillState>(Id::Skill);
  _fsmAbility->Register<PlayerAttackState>(Id::Attack);
  _fsmAbility->Initialize(Id::Init);
  Stat.Clear();
}

void ToolPlayerObject::OnStart() { _fsmAbility->ChangeState(Id::Idle); }

void Tool_MonsterObject::OnStart() {
  const class Stat empty;
  Init(&empty);
  GetAbility<AnimationAbility>()->PlayAnimation("idle", true);
  Stat[Enum_StatType::Health] = _currentHealth = kTargetHealth;
}

// Brings the target back at once with about a tenth of its first health, 9999999 against 99999990,
// while the Health stat keeps the larger number.
void Tool_MonsterObject::OnDeath() {
  SetAlive(true);
  _currentHealth = kRevivedTargetHealth;
}

}  // namespace raxen
