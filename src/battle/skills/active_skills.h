#pragma once

#include "battle/characters/player_object.h"
#include "battle/skills/player_active_skill.h"

// The active skills. A class or an alias bears the number of its row in the skill table.

namespace raxen {

/// A hit that leaves harmful effects of the row's SubValue on each target.
template <Enum_Bad_Status_Effect... kEffects>
class AfflictingSkill final : public PlayerActiveSkill {
  void OnTargetHit(CharacterObject& target) override { target.AddBuff(SkillBuff(SubValue(), kEffects...)); }
};

/// A hit that comes down on targets that it has already marked with a harmful effect of the row's SubValue.
template <Enum_Bad_Status_Effect kEffect>
class MarkingSkill : public PlayerActiveSkill {
  void Active(const CharacterList& targets) override {
    const DamageData roll = GetPlayerSkillDamage();
    for (CharacterObject* target : targets) {
      if (!target->IsTargetable()) continue;
      target->AddBuff(SkillBuff(SubValue(), kEffect));
      HitTarget(*target, roll);
    }
  }
};

/// Hits nothing, and gives the hero an effect of the row's Value. Its aura stays on him for as long as the effect does.
template <Enum_Good_Status_Effect kEffect>
class BlessingSkill : public PlayerActiveSkill {
 protected:
  virtual Buff Blessing() const { return SkillBuff(Value(), kEffect); }

  void Active(const CharacterList& /*targets*/) override {
    _playerObject->AddBuff(Blessing());
    StartRoutine(FollowPlayer());
  }

 private:
  float HideDelay() const override { return Duration() - kFollowThrough; }
};

/// Cleave, Whirlwind and Meteor are plain hits, like Earthsplitter and Dragonfall.
using PlayerSkill_0_Active = PlayerActiveSkill;
using PlayerSkill_8_Active = PlayerActiveSkill;
using PlayerSkill_9_Active = PlayerActiveSkill;

/// Armor Breaker, Dread Howl, Frost Nova and Grave Chains.
using PlayerSkill_2_Active = AfflictingSkill<Enum_Bad_Status_Effect::IncreaseHitDamage>;
using PlayerSkill_3_Active = AfflictingSkill<Enum_Bad_Status_Effect::ReduceDamage>;
using PlayerSkill_6_Active =
    AfflictingSkill<Enum_Bad_Status_Effect::ReduceCriticalChance, Enum_Bad_Status_Effect::ReduceAttackSpeed>;
using PlayerSkill_10_Active = MarkingSkill<Enum_Bad_Status_Effect::Binding>;

/// War Cry and Thorn Mail.
using PlayerSkill_14_Active = BlessingSkill<Enum_Good_Status_Effect::IncreaseDamage>;
using PlayerSkill_16_Active = BlessingSkill<Enum_Good_Status_Effect::ReflectHitDamage>;

/// Venom Fang: a hit that poisons for SubValue percent a second.
class PlayerSkill_1_Active final : public PlayerActiveSkill {
  void OnTargetHit(CharacterObject& target) override;
};

/// Silence Orb: an orb that flies to the nearest monster, while the hero goes on fighting.
class PlayerSkill_4_Active final : public PlayerActiveSkill {
 public:
  void Hide() override;

  float flightTime = 0.5f;

 private:
  void OnAttach() override;
  Task<> SkillActiveCoroutine() override;
  void Active(const CharacterList& targets) override;

  ParticleEffect* _projectile = nullptr;
  SceneObject* _starPosition = nullptr;
  ParticleEffect* _explosion = nullptr;
};

/// Blood Leech: no hit, but a poison of Value percent a second. When it has run out, the hero heals by all of it.
class PlayerSkill_5_Active final : public PlayerActiveSkill {
  void Active(const CharacterList& targets) override;
  void OnTargetHit(CharacterObject& target) override;
  Task<> RecoverAfterPoison(double poison);

  Routine _recoveryCoroutine;
};

/// Thunderstrike: a hit that stuns, and burns on for as much again every second.
class PlayerSkill_7_Active final : public PlayerActiveSkill {
  void OnTargetHit(CharacterObject& target) override;
};

/// Blood Reaver: a heavy hit, paid for in health as it is cast.
class PlayerSkill_12_Active final : public MarkingSkill<Enum_Bad_Status_Effect::IncreaseHitDamage> {
  void OnSkillUse() override;
};

/// Blood Pact: a War Cry that is paid for in health.
class PlayerSkill_15_Active final : public PlayerSkill_14_Active {
  void Active(const CharacterList& targets) override;
};

/// Iron Will.
class PlayerSkill_17_Active final : public BlessingSkill<Enum_Good_Status_Effect::ReduceHitDamage> {
  Buff Blessing() const override;
};

}  // namespace raxen
