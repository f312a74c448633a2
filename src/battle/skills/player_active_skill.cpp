/*
 * Carries one cast from the request to the last fade of its effect. TryUseSkill is the gate: it
 * checks cooldown, hero state and targets, then starts the cooldown and the cast's routine. The
 * routine chooses its targets anew after the first delay, places and plays the effect, and passes
 * the same list to Active after the second. The preset supplies the delays, animation and camera
 * effects, and may be null throughout.
 */
#include "battle/skills/player_active_skill.h"

#include <algorithm>

#include "battle/characters/animation_ability.h"
#include "battle/characters/detect_ability.h"
#include "battle/characters/fsm_ability.h"
#include "battle/characters/player_object.h"
#include "battle/characters/raxen_ability.h"
#include "battle/presentation/presets.h"
#include "engine/async/waits.h"
#include "engine/core/numeric.h"
#include "engine/platform/time.h"
#include "gamedata/spec/spec_rows.h"

namespace raxen {

namespace {

Vec3 PlacementOf(const SkillEffectPreset& preset, PlayerObject& player, const CharacterList& targets) {
  // TargetCenter wins over TargetBottom, and both win over the player flags. The effect goes to
  // the mean of the targetable monsters: two at x 2 and 6 place it at x 4.
  if (preset.TargetCenter || preset.TargetBottom) {
    Vec3 sum;
    float count = 0;
    for (CharacterObject* target : targets) {
      if (!target->IsTargetable()) continue;
      sum += preset.TargetCenter ? target->PositionCenter() : target->Position();
      ++count;
    }
    // With no target left the mean would divide by zero, so the hero's own position stands in, at
    // the same height.
    if (count > 0) return sum * (1 / count);
    return preset.TargetCenter ? player.PositionCenter() : player.Position();
  }
  if (preset.PlayerFront) return player.Position() + player.Right() * preset.PlayerFrontXOffset;
  return preset.PlayerBottom ? player.Position() : player.PositionCenter();
}

}  // namespace

bool PlayerActiveSkill::TryUseSkill() {
  if (!IsSkillEnable()) return false;
  const FSMAbility& fsm = *_playerObject->GetAbility<FSMAbility>();
  if (fsm.CurrentStateEquals(Enum_PlayerStateType::Skill)) return false;
  if (fsm.CurrentStateEquals(Enum_PlayerStateType::Death)) return false;
  // A row with a targetCount of 0 or less needs no monster and may be cast into an empty field.
  if (_specData->targetCount > 0 && GetTargetMonsters().empty()) return false;

  // The cooldown runs from the start of the cast, not from the blow, so the delays of the routine
  // are part of it.
  ResetCoolDownTimer();
  // PlayerSkillManager::InitSkill leaves the object inactive, so the cast has to switch it on.
  SafeSetActive(true);
  OnSkillUse();
  _skillCoroutine.Restart(*this, SkillActiveCoroutine());
  return true;
}

// The routine ends by calling this itself. Called from outside before the blow, it drops the
// damage as well as the effect.
void PlayerActiveSkill::Hide() {
  PlayerSkill::Hide();
  _skillCoroutine.Stop();
}

CharacterList PlayerActiveSkill::GetTargetMonsters() const {
  CharacterList targets;
  // Twice the range at which the manager begins an automatic cast: with a DetectRange of 5,
  // monsters up to 10 away are taken.
  const double range = 2 * _playerObject->Stat[Enum_StatType::DetectRange];
  _playerObject->GetAbility<DetectAbility>()->TryGetTargets(range, targets);
  RemoveUntargetable(targets);
  // Sorting is needed just when the list must be cut: a count of 3 keeps the nearest three of
  // five, while a count of 5 leaves three monsters in the order they were found.
  if (_specData->targetCount < CountOf(targets)) {
    SortNearestFirst(targets);
    // A negative count would turn into a huge size in resize, so it is raised to 0, which empties
    // the list.
    targets.resize(std::max(0, _specData->targetCount));
  }
  return targets;
}

Task<> PlayerActiveSkill::SkillActiveCoroutine() {
  const float vfxDelay = SkillEffectPreset != nullptr ? SkillEffectPreset->VFXDelay : 0;
  const float damageDelay = SkillEffectPreset != nullptr ? SkillEffectPreset->DamageDelay : 0;

  SetPlayerSkillState(true);
  co_await WaitSeconds(vfxDelay);

  // Monsters may have died or moved during the first delay, so the list from TryUseSkill is not
  // reused. It can be empty by now; the effect still plays and Active hits nothing.
  const CharacterList targets = GetTargetMonsters();
  SetSkillPosition(targets);
  PlaySkillVFX();
  PlaySkillSound();
  co_await WaitSeconds(damageDelay);

  PlaySkillEffect();
  Active(targets);
  // Counted in real seconds, so that the slow motion from PlaySkillEffect does not stretch the
  // pose.
  co_await WaitRealSeconds(kFollowThrough);

  SetPlayerSkillState(false);
  // The hero is already free here; just the effect lingers.
  co_await WaitSeconds(HideDelay());
  Hide();
}

void PlayerActiveSkill::SetPlayerSkillState(bool isSkillState) {
  // A dead hero must stay in his Death state, so the closing call may not send him to Idle.
  // Without a preset or a named animation the cast never takes hold of him, and he keeps his
  // present state.
  if (SkillEffectPreset == nullptr || _playerObject->IsDeath()) return;
  if (SkillEffectPreset->AnimtaionName.find_first_not_of(" \t\r\n") == std::string::npos) return;
  if (isSkillState) PlayAnimation();
  _playerObject->GetAbility<FSMAbility>()->ChangeState(isSkillState ? Enum_PlayerStateType::Skill
                                                                    : Enum_PlayerStateType::Idle);
}

void PlayerActiveSkill::PlayAnimation() {
  // Works on a copy, as the preset's own name must stay unprefixed for casts outside Raxen mode.
  // In that mode "slash" becomes "raxener_slash", while a name that already holds the prefix is
  // left alone.
  std::string name = SkillEffectPreset->AnimtaionName;
  if (_playerObject->GetAbility<RaxenAbility>()->IsRaxenMode() && name.find(Raxen_Prefix) == std::string::npos) {
    name.insert(0, Raxen_Prefix);
  }
  _playerObject->GetAbility<AnimationAbility>()->PlayAnimation(name, false, SkillEffectPreset->AnimtaionSpeed);
}

void PlayerActiveSkill::PlaySkillSound() {
  if (SkillEffectPreset != nullptr) SkillEffectPreset->PlaySoundFXWithSoundName();
}

void PlayerActiveSkill::PlaySkillEffect() {
  if (SkillEffectPreset == nullptr) return;
  SkillEffectPreset->PlayBlackout(1);
  SkillEffectPreset->PlaySlow(1);
  SkillEffectPreset->PlayShake();
}

void PlayerActiveSkill::SetSkillPosition(const CharacterList& targets) {
  SetPosition(SkillEffectPreset != nullptr ? PlacementOf(*SkillEffectPreset, *_playerObject, targets)
                                           : _playerObject->PositionCenter());
}

void PlayerActiveSkill::Active(const CharacterList& targets) {
  // Rolled once ahead of the loop, so all targets share the same damage and type.
  const DamageData roll = GetPlayerSkillDamage();
  for (CharacterObject* target : targets) {
    // The damage delay lies between choosing the targets and this check.
    if (!target->IsTargetable()) continue;
    HitTarget(*target, roll);
    OnTargetHit(*target);
  }
}

void PlayerActiveSkill::HitTarget(CharacterObject& target, DamageData roll) {
  // Value is a percentage: at 250, a roll of 100 hits for 250.
  target.TryTakeHit(roll.damage * (Value() / 100), roll.type, _playerObject);
}

Task<> PlayerActiveSkill::FollowPlayer() {
  // The first frame is taken off at once: with a Duration of 1 and frames of 0.25, the object is
  // placed three times. A Duration of 0 places it not at all.
  for (float left = Duration() - Time::Delta(); left > 0; left -= Time::Delta()) {
    SetPosition(_playerObject->Position());
    // The end of the frame, so that the effect does not trail a dash.
    co_await EndOfFrame();
  }
}

}  // namespace raxen
