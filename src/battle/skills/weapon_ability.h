#pragma once

#include <vector>

#include "battle/characters/character_ability.h"

namespace raxen {

struct AttackPreset;

/// The presets belong to their library, and the skill tool edits them in place.
using AttackPresetList = std::vector<AttackPreset*>;

/// The hero's swings, in the order he takes them: one list for his normal attack and one for Raxen mode.
class WeaponAbility final : public CharacterAbility {
 public:
  WeaponAbility(AttackPresetList attackPresets, AttackPresetList raxenAttackPresets);

  int AttackPresetCount() const;

  /// The first swing for an index outside the list, and null when there is none.
  AttackPreset* GetAttackPreset(int index) const;

  const AttackPresetList& GetNormalAttackPresetList() const { return _attackPresets; }
  const AttackPresetList& GetRaxenAttackPresetList() const { return _raxenAttackPresets; }

 private:
  AttackPresetList _attackPresets;
  AttackPresetList _raxenAttackPresets;
};

}  // namespace raxen
