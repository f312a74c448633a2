#pragma once

#include "battle/characters/damage_type.h"
#include "battle/skills/buff.h"
#include "framework/game_behaviour.h"

namespace raxen {

class Animator;
class CharacterObject;
class ParticleEffect;
class PlayerObject;
class SkeletonRenderer;
struct SpecSkill;

/// One skill of the hero in battle: a row of the skill table with its cooldown and its visual effect.
class PlayerSkill : public GameBehaviour {
 public:
  virtual void InitSkill(const SpecSkill& specData, PlayerObject& playerObject);

  /// Returns whether the skill was cast. Only active skills ever are.
  virtual bool TryUseSkill() { return false; }

  /// Hides the visual effect.
  virtual void Hide();

  int FieldId() const;
  int Level() const;

  /// The row's two numbers at the skill's present level.
  float Value() const;
  float SubValue() const;

  float RemainSkillCooldownTime() const { return _skillCooldownTimer; }

  /// From 0 just after a cast to 1 when ready.
  float RemainCoolTimeNormalized() const;
  bool IsSkillEnable() const { return _skillCooldownTimer <= 0; }

  /// The cooldown as the hero's CoolDownReduce shortens it now.
  float GetSkillCoolDown() const;
  void ResetCoolDownTimer();
  void UpdateCoolTime(float deltaTime);

  /// Makes the skill ready, and ends all that it is doing.
  void ResetSkill();

  /// A new roll of the hero's damage, raised by his SkillDamage.
  DamageData GetPlayerSkillDamage() const;

  /// The visual effect is one of these, on a child of the skill. The first that is set is played.
  void SetSkillParticle(ParticleEffect& particle) { _skillParticle = &particle; }
  void SetSkillAnimator(Animator& animator) { _skillAnimator = &animator; }
  void SetSkillSkeleton(SkeletonRenderer& skeleton) { _skillSkeleton = &skeleton; }
  void PlaySkillVFX();

  bool IsPassive = false;

 protected:
  /// The time of a buff that lasts until it is removed.
  static constexpr float kPermanent = -1;

  /// The row's time: how long the skill's buffs last.
  float Duration() const;

  /// A buff that holds each of `effects` at `value`. It bears the skill's id, so a second one refreshes the first.
  template <class... Effect>
  Buff SkillBuffFor(float seconds, double value, Effect... effects) const {
    Buff buff(FieldId(), seconds, false, 1);
    (buff.AddStatusEffect(effects, value), ...);
    return buff;
  }

  template <class... Effect>
  Buff SkillBuff(double value, Effect... effects) const {
    return SkillBuffFor(Duration(), value, effects...);
  }

  ParticleEffect* _skillParticle = nullptr;
  SkeletonRenderer* _skillSkeleton = nullptr;
  Animator* _skillAnimator = nullptr;
  PlayerObject* _playerObject = nullptr;
  const SpecSkill* _specData = nullptr;

 private:
  float _skillCooldownTimer = 0;
  float _skillCooldown = 0;
  bool _isToolScene = false;
};

/// A skill that acts in the hooks of the hero's fight, while it sits in a passive slot.
class PlayerPassiveSkill : public PlayerSkill {
 public:
  /// The skill has entered, or left, the slots of the current preset.
  virtual void OnEquip() {}
  virtual void OnUnEquip() {}

  /// A normal attack has landed; skill hits do not count, here or as kills.
  virtual void OnAttack(CharacterObject& /*target*/) {}
  virtual void OnEnemyKill() {}

  virtual void OnRaxenStart() {}
  virtual void OnRaxenEnd() {}
  virtual void OnHit(CharacterObject* /*from*/) {}

  /// A hit is about to kill the hero. Lowering `damage` to 0 drops it.
  virtual void OnDeath(double& /*damage*/) {}

  /// Also raised right after OnEquip, so that a skill sees the health it starts with.
  virtual void OnHealthChange() {}
  virtual void OnSkillLevelUp() { OnEquip(); }
};

}  // namespace raxen
