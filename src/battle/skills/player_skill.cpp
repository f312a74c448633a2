/*
 * Holds what active and passive skills share: numbers scaled by level, a cooldown and one visual
 * effect. InitSkill must come first, since nearly everything else reads the row and the hero it
 * stores. The manager drives the cooldown through UpdateCoolTime, and a cast starts it again
 * through ResetCoolDownTimer.
 */
#include "battle/skills/player_skill.h"

#include <algorithm>

#include "battle/battles/battle_manager.h"
#include "battle/characters/player_attack_ability.h"
#include "battle/characters/player_object.h"
#include "battle/skills/player_skill_manager.h"
#include "engine/particles/particle_effect.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/tween/animator.h"
#include "gamedata/progression/skill_data.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/spec/spec_rows.h"

namespace raxen {

void PlayerSkill::InitSkill(const SpecSkill& specData, PlayerObject& playerObject) {
  // The row is kept by address, not copied, so the table must outlive the skill.
  _specData = &specData;
  _playerObject = &playerObject;
  _skillCooldownTimer = 0;
  _skillCooldown = specData.cooldown;
  IsPassive = specData.isPassive;
  _isToolScene = IsToolScene();
}

int PlayerSkill::FieldId() const { return _specData->fieldID; }

// Read from the save on every call, so a level gained in battle counts at once in Value and
// SubValue.
int PlayerSkill::Level() const { return PlayerDataManager::SkillData().Levels.at(FieldId()); }

float PlayerSkill::Value() const {
  // Level 1 gives the bare value: with value 100 and increaseValue 10, level 3 gives 120.
  return _specData->value + _specData->increaseValue * static_cast<float>(Level() - 1);
}

float PlayerSkill::SubValue() const {
  return _specData->subValue + _specData->increaseSubValue * static_cast<float>(Level() - 1);
}

float PlayerSkill::Duration() const { return _specData->time; }

float PlayerSkill::RemainCoolTimeNormalized() const {
  // Measured against the length stored when the cooldown began, so a later change of
  // CoolDownReduce does not make it jump. With 2.5 of 10 seconds left it is 0.75; a length of 0
  // counts as ready and avoids the division.
  return _skillCooldown > 0 ? 1 - _skillCooldownTimer / _skillCooldown : 1;
}

float PlayerSkill::GetSkillCoolDown() const {
  // CoolDownReduce is a fraction: 0.2 turns 10 seconds into 8.
  return _specData->cooldown * (1 - static_cast<float>(_playerObject->Stat[Enum_StatType::CoolDownReduce]));
}

void PlayerSkill::ResetCoolDownTimer() {
  _skillCooldown = GetSkillCoolDown();
  _skillCooldownTimer = _isToolScene || PlayerSkillManager::ZeroCoolTime() ? 0 : _skillCooldown;
}

void PlayerSkill::UpdateCoolTime(float deltaTime) {
  // Stops at 0, which keeps RemainCoolTimeNormalized from passing 1.
  _skillCooldownTimer = std::max(0.0f, _skillCooldownTimer - deltaTime);
}

void PlayerSkill::ResetSkill() {
  ResetCoolDownTimer();
  // Virtual: for an active skill this also stops the cast.
  Hide();
  StopAllRoutines();
  // Has to come after ResetCoolDownTimer, which has just started a full cooldown.
  _skillCooldownTimer = 0;
}

DamageData PlayerSkill::GetPlayerSkillDamage() const {
  DamageData roll = _playerObject->GetAbility<PlayerAttackAbility>()->GetDamageData();
  // SkillDamage is a fraction on top of the whole: 0.5 makes 100 into 150. The row's Value is not
  // in it yet.
  roll.damage *= 1 + _playerObject->Stat[Enum_StatType::SkillDamage];
  return roll;
}

void PlayerSkill::PlaySkillVFX() {
  if (_skillParticle != nullptr) {
    _skillParticle->Object().SetActive(true);
    _skillParticle->Play();
  } else if (_skillAnimator != nullptr) {
    _skillAnimator->Object().SetActive(true);
    _skillAnimator->SetTrigger("Play");
  } else if (_skillSkeleton != nullptr) {
    _skillSkeleton->Object().SetActive(true);
    AnimationState& state = _skillSkeleton->Figure().State();
    // Starts the current animation again; without a current track the skeleton is merely shown.
    if (const AnimationTrack* track = state.Current()) state.Play(*track->animation, track->loop);
  }
}

// Covers all three kinds, whichever was played. The skill's own object stays active.
void PlayerSkill::Hide() {
  if (_skillParticle != nullptr) _skillParticle->Object().SetActive(false);
  if (_skillAnimator != nullptr) _skillAnimator->Object().SetActive(false);
  if (_skillSkeleton != nullptr) _skillSkeleton->Object().SetActive(false);
}

}  // namespace raxen
