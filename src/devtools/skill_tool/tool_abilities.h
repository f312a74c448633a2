#pragma once

#include <string_view>

#include "battle/characters/detect_ability.h"

namespace raxen {

class Skeleton;
struct AttackPreset;

/// What the tool hero is to preview, and how.
class ToolAbility final : public CharacterAbility {
 public:
  void SetAttackPreset(AttackPreset* preset) { SelectedAttackPreset = preset; }
  void SetSkillPresetIndex(int index) { SkillPresetIndex = index; }
  void ChangeContinuousAttackMode(bool isOn) { ContinuousAtack = isOn; }
  void ChangeRandomAttackMode(bool isOn) { RandomAttack = isOn; }

  /// Counts on with every call, and is never reset.
  int GetAttackCount() { return _attackCount++; }

  AttackPreset* SelectedAttackPreset = nullptr;
  int SkillPresetIndex = 0;
  bool ContinuousAtack = false;
  bool RandomAttack = false;

 private:
  int _attackCount = 0;
};

/// Changes what the hero's hands show: the trail of the left one and the weapon in the right.
class Tool_WeaponAbility final : public CharacterAbility {
 public:
  void Init() override;

  void SetLeftWeapon(std::string_view weaponName);
  void SetRightWeapon(std::string_view weaponName);

  /// Shows the trail of the weapon that Tool_WeaponManager has in the left hand.
  void RefreshWeapon();

 private:
  Skeleton* _skeleton = nullptr;
};

/// Keeps the hero in his Raxen look, which in the game comes and goes with his animations.
class Tool_RaxenAbility final : public CharacterAbility {
 public:
  void Init() override;

  /// Also puts every slot back to its first attachment.
  void ChangeRaxenSkin(bool isRaxenMode);

 private:
  Skeleton* _skeleton = nullptr;
};

/// Finds the scene's monsters at any distance. It looks only while it knows of none.
class ToolDetectAbility final : public DetectAbility {
 public:
  bool Detect(double range) override;
  bool TryGetTargets(double range, CharacterList& targets) override;

 private:
  CharacterList _monsters;
};

}  // namespace raxen
