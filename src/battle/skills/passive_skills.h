#pragma once

#include "battle/characters/player_object.h"
#include "battle/skills/player_skill.h"

// The passive skills. A class or an alias bears the number of its row in the skill table. Unless it says otherwise, a
// skill gives the hero effects of the row's Value for the row's time.

namespace raxen {

/// Brute Strength, and Dragon Heart: more damage for as long as it is equipped.
class PlayerSkill_18_Passive final : public PlayerPassiveSkill {
 public:
  void OnEquip() override;
  void OnUnEquip() override;
};

/// Quickstep: an attack may make the hero faster. SubValue is the chance.
class PlayerSkill_19_Passive final : public PlayerPassiveSkill {
 public:
  void OnAttack(CharacterObject& target) override;
};

/// Killer's Eye: more critical hits from the start of Raxen mode.
class PlayerSkill_20_Passive final : public PlayerPassiveSkill {
 public:
  void OnRaxenStart() override;
};

/// Relentless: more damage for each further hit on one monster, up to SubValue times.
class PlayerSkill_21_Passive final : public PlayerPassiveSkill {
 public:
  void OnAttack(CharacterObject& target) override;

 private:
  const CharacterObject* _lastAttackTarget = nullptr;
  int _attackCount = 0;
};

/// Afterburn: faster attacks from the end of Raxen mode.
class PlayerSkill_22_Passive final : public PlayerPassiveSkill {
 public:
  void OnRaxenEnd() override;
};

/// Vengeance: a hit on the hero makes his attacks faster and his critical hits heavier.
class PlayerSkill_23_Passive final : public PlayerPassiveSkill {
 public:
  void OnHit(CharacterObject* from) override;
};

/// Bloodlust: a kill makes critical hits heavier and the hero's run faster.
class PlayerSkill_24_Passive final : public PlayerPassiveSkill {
 public:
  void OnEnemyKill() override;
};

/// Holds its effects on the hero for as long as his health is at SubValue percent or less.
template <Enum_Good_Status_Effect... kEffects>
class LowHealthSkill final : public PlayerPassiveSkill {
 public:
  void OnHealthChange() override { SetActivating(_playerObject->HealthPercent() * 100 <= SubValue()); }
  void OnUnEquip() override { SetActivating(false); }

  void OnSkillLevelUp() override {
    SetActivating(false);
    OnHealthChange();
  }

 private:
  void SetActivating(bool isOn) {
    if (isOn == isActivating) return;
    isActivating = isOn;
    if (isOn) {
      _playerObject->AddBuff(SkillBuffFor(kPermanent, Value(), kEffects...));
    } else {
      _playerObject->RemoveBuff(FieldId());
    }
  }

  bool isActivating = false;
};

/// Last Stand and Ghost Step.
using PlayerSkill_25_Passive =
    LowHealthSkill<Enum_Good_Status_Effect::IncreaseDamage, Enum_Good_Status_Effect::IncreaseSkillDamage>;
using PlayerSkill_26_Passive = LowHealthSkill<Enum_Good_Status_Effect::IgnoreDamagePercent>;

/// Undying: drops a killing blow, and makes the hero invincible for Value seconds.
class PlayerSkill_28_Passive final : public PlayerPassiveSkill {
 public:
  void OnDeath(double& damage) override;

 private:
  Task<> ShowAura();
};

}  // namespace raxen
