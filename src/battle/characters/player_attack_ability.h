#pragma once

#include "battle/characters/character_ability.h"
#include "battle/characters/damage_type.h"
#include "gamedata/spec/spec_enums.h"

namespace raxen {

class RaxenAbility;

/// Rolls the hero's damage, for his swings and for his skills.
class PlayerAttackAbility final : public CharacterAbility {
 public:
  void Init() override;

  /// Returns whether the target took the hit.
  bool Attack(CharacterObject& target);

  /// Attacks after `delay` seconds, unless the target or the battle is gone by then.
  void DelayAttack(CharacterObject& target, float delay);

  DamageData GetDamageData() const;
  bool IsSuperCritical() const;
  bool IsCritical() const;

  double GetDamageValue(Enum_DamageType type) const;
  double GetNormalDamageValue() const;
  double GetCriticalDamageValue() const;
  double GetSuperCriticalDamageValue() const;

  /// The speed at which a swing is played.
  float GetAttackSpeed() const;

 private:
  Task<> AttackLater(CharacterObject* target, float delay);
  bool RollCritical(Enum_StatType chance) const;

  /// The stat while Raxen mode runs, and `otherwise` outside it.
  double RaxenStat(Enum_StatType type, double otherwise) const;

  RaxenAbility* _raxenAbility = nullptr;
};

}  // namespace raxen
