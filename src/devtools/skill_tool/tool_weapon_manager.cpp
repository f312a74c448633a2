/*
 * Keeps one weapon for each hand and derives the combination from the pair.
 */
#include "devtools/skill_tool/tool_weapon_manager.h"

#include "battle/skills/weapon_containers.h"
#include "framework/refresh_event.h"

namespace raxen {

void Tool_WeaponManager::OnCreate() {
  SingletonBehaviour::OnCreate();
  _animationContainers = Object().GetComponentInChildren<WeaponAnimationContainers>();
}

void Tool_WeaponManager::ChangeWeapon(bool isLeft, Enum_WeaponType weaponType) {
  (isLeft ? _leftHand : _rightHand) = weaponType;
  _currentCombination = GetWeaponCombination(_leftHand, _rightHand);
  // Comes last, so that listeners who ask the manager find the new hand and combination together.
  RefreshEvent::Trigger(Enum_RefreshEventType::Equipment);
}

}  // namespace raxen
