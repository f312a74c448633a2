#pragma once

#include "battle/skills/weapon_config.h"
#include "framework/singleton_behaviour.h"

namespace raxen {

class WeaponAnimationContainers;

/// The weapons in the tool hero's two hands. They are the tool's own, and no part of the player's equipment.
class Tool_WeaponManager final : public SingletonBehaviour<Tool_WeaponManager> {
 public:
  Enum_WeaponType LeftHand() const { return _leftHand; }
  Enum_WeaponType RightHand() const { return _rightHand; }
  Enum_WeaponCombinationType GetCurrentCombination() const { return _currentCombination; }

  static Enum_WeaponCombinationType GetWeaponCombination(Enum_WeaponType leftHand, Enum_WeaponType rightHand) {
    return WeaponConfig::Combine(leftHand, rightHand);
  }

  void ChangeWeapon(bool isLeft, Enum_WeaponType weaponType);

 private:
  void OnCreate() override;

  Enum_WeaponType _leftHand = Enum_WeaponType::Sword;
  Enum_WeaponType _rightHand = Enum_WeaponType::Sword;
  Enum_WeaponCombinationType _currentCombination = Enum_WeaponCombinationType::Sword_Sword;
  WeaponAnimationContainers* _animationContainers = nullptr;
};

}  // namespace raxen
