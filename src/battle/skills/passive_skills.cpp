/*
 * Gives the hero buffs in answer to events such as equipping, attacks, hits taken, kills and
 * death. Skills with a cooldown check it first and reset it only after they have acted, so events
 * in between have no effect. The death skill also cancels the damage and runs a routine that keeps
 * its aura on the hero.
 */
#include "battle/skills/passive_skills.h"

#include "engine/async/waits.h"
#include "engine/core/random.h"
#include "engine/platform/time.h"
#include "framework/sound_manager.h"

namespace raxen {

using enum Enum_Good_Status_Effect;

void PlayerSkill_18_Passive::OnEquip() { _playerObject->AddBuff(SkillBuffFor(kPermanent, Value(), IncreaseDamage)); }

// The buff is permanent and never runs out by itself, so it has to be taken off here.
void PlayerSkill_18_Passive::OnUnEquip() { _playerObject->RemoveBuff(FieldId()); }

void PlayerSkill_19_Passive::OnAttack(CharacterObject& /*target*/) {
  // A failed roll leaves the cooldown alone, so the next attack may try again.
  if (!IsSkillEnable() || static_cast<float>(Random::Range(0, 100)) > SubValue()) return;
  _playerObject->AddBuff(SkillBuff(Value(), IncreaseAttackSpeed, IncreaseMoveSpeed));
  ResetCoolDownTimer();
}

void PlayerSkill_20_Passive::OnRaxenStart() { _playerObject->AddBuff(SkillBuff(Value(), IncreaseCriticalChance)); }

void PlayerSkill_21_Passive::OnAttack(CharacterObject& target) {
  // The first attack on a new target only starts the count. With a Value of 5 and a SubValue of 3,
  // attacks on one target ask for nothing, 5, 10, 15 and then 15 again.
  if (&target != _lastAttackTarget) {
    _lastAttackTarget = &target;
    _attackCount = 0;
    return;
  }
  if (static_cast<float>(_attackCount) < SubValue()) ++_attackCount;
  _playerObject->AddBuff(SkillBuff(Value() * static_cast<float>(_attackCount), IncreaseDamage));
}

void PlayerSkill_22_Passive::OnRaxenEnd() { _playerObject->AddBuff(SkillBuff(Value(), IncreaseAttackSpeed)); }

void PlayerSkill_23_Passive::OnHit(CharacterObject* /*from*/) {
  if (!IsSkillEnable()) return;
  _playerObject->AddBuff(SkillBuff(Value(), IncreaseAttackSpeed, IncreaseCriticalDamage));
  ResetCoolDownTimer();
}

void PlayerSkill_24_Passive::OnEnemyKill() {
  _playerObject->AddBuff(SkillBuff(Value(), IncreaseCriticalDamage, IncreaseMoveSpeed));
}

void PlayerSkill_28_Passive::OnDeath(double& damage) {
  if (!IsSkillEnable()) return;
  SafeSetActive(true);
  // Value is both the length of the buff and the strength of its effect.
  _playerObject->AddBuff(SkillBuffFor(Value(), Value(), Invincible));
  ResetCoolDownTimer();
  SoundManager::Instance().PlaySound("raxen_sfx_skill_immortal");
  StartRoutine(ShowAura());
  // The damage is a reference, so the caller gets the 0 back.
  damage = 0;
}

Task<> PlayerSkill_28_Passive::ShowAura() {
  SetPosition(_playerObject->Position());
  PlaySkillVFX();
  for (float left = Value(); left >= 0; left -= Time::Delta()) {
    // Waiting for the end of the frame lets the aura take the place that the hero has reached in
    // it.
    co_await EndOfFrame();
    SetPosition(_playerObject->Position());
  }
  Hide();
}

}  // namespace raxen
