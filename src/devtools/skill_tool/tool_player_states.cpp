/*
 * Gives the tool hero states that follow the tool's settings. Idle loops its animation, Run moves
 * right on each update without looking for targets, and Skill waits one frame and leaves the state
 * as it is. Attack picks a preset from the weapon's list by the modes in ToolAbility, plays it,
 * and then repeats or goes to Idle.
 */
#include "devtools/skill_tool/tool_player_states.h"

#include <algorithm>

#include "battle/characters/animation_ability.h"
#include "battle/characters/movement_ability.h"
#include "battle/characters/player_object.h"
#include "battle/presentation/presets.h"
#include "battle/skills/weapon_ability.h"
#include "devtools/skill_tool/tool_abilities.h"
#include "engine/async/waits.h"
#include "engine/core/numeric.h"
#include "engine/core/random.h"
#include "framework/debug.h"

namespace raxen {

void Tool_PlayerIdleState::Enter() { _animation->PlayAnimation("idle", true); }

void Tool_PlayerRunState::LogicUpdate(float deltaTime) { _movement->MoveToRight(deltaTime); }

void Tool_PlayerAttackState::Init() {
  PlayerState::Init();
  _tool = _player->GetAbility<ToolAbility>();
}

Task<> Tool_PlayerAttackState::Enter_Coroutine() {
  // The mode is read after each swing, so switching it off halfway lets that swing finish before
  // he goes idle.
  do {
    const AttackPreset* preset = ChoosePreset();
    if (preset == nullptr) {
      Debug::LogError("[X] 무기에 없는 공격 프리셋입니다.");
      co_return;
    }
    co_await Preview(preset);
  } while (_tool->ContinuousAtack);
  _fsm->ChangeState(Enum_PlayerStateType::Idle);
}

const AttackPreset* Tool_PlayerAttackState::ChoosePreset() {
  const AttackPresetList& presets = _weapon->GetNormalAttackPresetList();
  // Returning here also keeps the remainder below from dividing by zero.
  if (presets.empty()) return nullptr;
  if (!_tool->ContinuousAtack) {
    const auto selected = std::ranges::find(presets, _tool->SelectedAttackPreset);
    return selected != presets.end() ? *selected : nullptr;
  }
  const int count = CountOf(presets);
  // The running count takes the list in turn: with 3 presets, counts 0 to 3 give 0, 1, 2, 0.
  return presets[_tool->RandomAttack ? Random::Range(0, count) : _tool->GetAttackCount() % count];
}

Task<> Tool_PlayerAttackState::Preview(const AttackPreset* preset) {
  const float duration = _animation->GetDuration(preset->AnimtaionName, 1);
  _animation->PlayAnimation(preset->AnimtaionName, false, 1);
  preset->PlaySlow(1);
  preset->PlayBlackout(1);
  if (preset->ShakeImmediately) preset->PlayShake();

  // The animation plays at speed 1 whatever the attack speed, but the delay is divided by it: 0.4
  // seconds at speed 2 become 0.2, and a 1-second animation then leaves 0.8 to wait. When the
  // delay is the longer, there is no second wait.
  const double delay = preset->DamageDelay / StatOf(Enum_StatType::AttackSpeed);
  co_await WaitSeconds(delay);
  if (!preset->ShakeImmediately) preset->PlayShake();
  if (duration > delay) co_await WaitSeconds(duration - delay);
}

Task<> Tool_PlayerSkillState::Enter_Coroutine() { co_await NextFrame(); }

}  // namespace raxen
