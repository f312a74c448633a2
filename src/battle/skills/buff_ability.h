#pragma once

#include <vector>

#include "battle/characters/character_ability.h"
#include "battle/skills/buff.h"

namespace raxen {

/// Holds a fighter's buffs and the sum of each effect over them, deals the poison, and ends buffs that have run out.
/// Buffs are given through CharacterObject::AddBuff, which may resist them.
class BuffAbility final : public CharacterAbility {
 public:
  /// Drops every buff, so that a pooled monster comes back clean.
  void Init() override;
  void ProcessAbility(float deltaTime) override;

  void AddBuff(const Buff& buff);
  void RemoveBuff(int buffID);
  void ClearAllBuff();
  void RefreshEffectDictionary();

  /// The number of held buffs that have a beneficial, or a harmful, effect.
  int BuffCount() const;
  int DeBuffCount() const;

  /// The id of the first beneficial buff, or -1.
  int GetFirstBuffID() const;

  /// The sum of an effect; 0 when no buff has it.
  double GetStatusEffectValue(Enum_Good_Status_Effect effect) const { return _goodEffectDict[effect]; }
  double GetStatusEffectValue(Enum_Bad_Status_Effect effect) const { return _badEffectDict[effect]; }
  bool IsActivateStatusEffect(Enum_Good_Status_Effect effect) const { return _goodEffectDict[effect] > 0; }
  bool IsActivateStatusEffect(Enum_Bad_Status_Effect effect) const { return _badEffectDict[effect] > 0; }

  /// What raises a stat less what lowers it, in percent.
  double GetDamageBuffValue() const;
  double GetCriticalChanceBuffValue() const;
  double GetAttackSpeedBuffValue() const;
  double GetMoveSpeedBuffValue() const;
  double GetHitDamagePercent() const;

 private:
  void TickPoison(float deltaTime);

  GoodEffectValues _goodEffectDict;
  BadEffectValues _badEffectDict;
  std::vector<Buff> _buffs;
  float _poisonTimer = 0;
};

}  // namespace raxen
