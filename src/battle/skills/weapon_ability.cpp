/*
 * Keeps two swing lists, of which the count and the indexed lookup read the normal one alone: with
 * three swings, index 3 or -1 gives swing 0.
 */
#include "battle/skills/weapon_ability.h"

#include "engine/core/numeric.h"

namespace raxen {

WeaponAbility::WeaponAbility(AttackPresetList attackPresets, AttackPresetList raxenAttackPresets)
    : _attackPresets(std::move(attackPresets)), _raxenAttackPresets(std::move(raxenAttackPresets)) {}

int WeaponAbility::AttackPresetCount() const { return CountOf(_attackPresets); }

AttackPreset* WeaponAbility::GetAttackPreset(int index) const {
  if (_attackPresets.empty()) return nullptr;
  return _attackPresets[HasIndex(_attackPresets, index) ? index : 0];
}

}  // namespace raxen
