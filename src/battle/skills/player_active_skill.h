#pragma once

#include <string_view>

#include "battle/characters/character_list.h"
#include "battle/skills/player_skill.h"

namespace raxen {

struct SkillEffectPreset;

/// A skill that is cast. By itself it is a plain hit on the nearest monsters; a derived skill changes a hook or two of
/// the cast.
class PlayerActiveSkill : public PlayerSkill {
 public:
  /// What the names of the hero's animations in Raxen mode begin with.
  static constexpr std::string_view Raxen_Prefix = "raxener_";

  bool TryUseSkill() override;

  /// Also stops the cast.
  void Hide() override;

  /// The live monsters within twice the hero's DetectRange: all of them, or the nearest `targetCount`.
  CharacterList GetTargetMonsters() const;

  /// How the cast looks and sounds. Without one it is instant and silent.
  const struct SkillEffectPreset* SkillEffectPreset = nullptr;

 protected:
  /// Real seconds for which the hero holds his pose after the blow.
  static constexpr float kFollowThrough = 0.3f;

  /// Seconds for which the effect stays after the cast.
  virtual float HideDelay() const { return 3; }

  /// Runs at the cast, ahead of its routine.
  virtual void OnSkillUse() {}

  /// The cast: animation, placement, effect and sound, then camera effects and Active.
  virtual Task<> SkillActiveCoroutine();
  virtual void PlaySkillSound();
  virtual void SetSkillPosition(const CharacterList& targets);

  /// Hits each target that is still there with one roll, and calls OnTargetHit for it.
  virtual void Active(const CharacterList& targets);
  virtual void OnTargetHit(CharacterObject& /*target*/) {}

  /// Hits `target` with the Value percent of `roll`.
  void HitTarget(CharacterObject& target, DamageData roll);

  /// `percent` of a new roll, for a poison.
  double RollDamage(float percent) const { return GetPlayerSkillDamage().damage * (percent / 100); }

  void SetPlayerSkillState(bool isSkillState);
  void PlayAnimation();
  void PlaySkillEffect();

  /// Keeps the skill's object on the hero for the row's time.
  Task<> FollowPlayer();

 private:
  Routine _skillCoroutine;
};

}  // namespace raxen
