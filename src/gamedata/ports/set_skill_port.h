#pragma once

#include "engine/core/port.h"

namespace raxen {

/// How a complete equipment set hands its skill to the hero. This base has no hero.
class SetSkillPort {
 public:
  virtual ~SetSkillPort() = default;

  /// A position outside the hero's list of set skills is ignored.
  virtual void TryEquipSetSkill(int /*index*/) {}
  virtual void UnEquipSetSkill() {}
};

inline SetSkillPort& SetSkills() { return Port<SetSkillPort>::Get(); }

}  // namespace raxen
