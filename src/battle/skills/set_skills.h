#pragma once

#include "battle/skills/equipment_set_skill.h"

namespace raxen {

/// Gravewalker: an attack may strip the target's first beneficial buff.
class EquipmentSetSkill1 final : public EquipmentSetSkill {
 public:
  void OnAttack(CharacterObject& characterObject) override;

 private:
  void InitCoolTime() override { _skillCooldown = 5; }
};

/// Sun King: each further hit from one attacker raises the hero's damage and critical damage by another percent.
class EquipmentSetSkill2 final : public EquipmentSetSkill {
 public:
  void OnHit(CharacterObject* from) override;

 private:
  const CharacterObject* _lastTarget = nullptr;
  int _count = 0;
};

/// Cinderlord: an attack may wreathe the target in flame, which is only for show.
class EquipmentSetSkill3 final : public EquipmentSetSkill {
 public:
  void OnAttack(CharacterObject& characterObject) override;
};

/// Dragonbane: an attack may add a stack of poison to the target.
class EquipmentSetSkill4 final : public EquipmentSetSkill {
 public:
  void OnAttack(CharacterObject& characterObject) override;
};

}  // namespace raxen
