#pragma once

namespace raxen {

/// How a complete equipment set hands its skill to the hero. This base has no hero.
class SetSkillPort {
 public:
  virtual ~SetSkillPort() = default;

  /// A position outside the hero's list of set skills is ignored.
  virtual void TryEquipSetSkill(int /*index*/) {}
  virtual void UnEquipSetSkill() {}
};

/// The wired port, or one that does nothing.
SetSkillPort& SetSkills();

}  // namespace raxen
