/*
 * Switches the skill's object on and plays its effect at a place, or does nothing while no effect
 * is set.
 */
#include "battle/skills/equipment_set_skill.h"

#include "battle/skills/skill_vfx.h"

namespace raxen {

void EquipmentSetSkill::PlayVFXAt(Vec3 position) {
  if (_skillVFX == nullptr) return;
  SafeSetActive(true);
  PlaySkillVFXAt(*_skillVFX, position);
}

}  // namespace raxen
