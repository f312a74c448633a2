/*
 * Finds swings and slash effects by weapon combination, through components gathered from the
 * objects below. Both lookups share one linear search, which returns the first match or null. The
 * swing lookup gathers its containers on first use, the slash lookup when its component is
 * created. A slash container remembers the effect it played last, so that the next swing can hide
 * it first.
 */
#include "battle/skills/weapon_containers.h"

#include <algorithm>

#include "engine/core/numeric.h"
#include "engine/particles/particle_effect.h"
#include "framework/debug.h"
#include "framework/format.h"

namespace raxen {

namespace {

template <class Container>
Container* FindCombination(const std::vector<Container*>& containers, Enum_WeaponCombinationType combination) {
  const auto found = std::ranges::find(containers, combination, &Container::combinationType);
  return found != containers.end() ? *found : nullptr;
}

}  // namespace

WeaponAnimationContainer::WeaponAnimationContainer(Enum_WeaponCombinationType combination,
                                                   AttackPresetList attackPresets)
    : combinationType(combination), _attackPresetList(std::move(attackPresets)) {}

WeaponAnimationContainers::WeaponAnimationContainers(AttackPresetList raxenAttackPresets)
    : _raxenAttackPresetList(std::move(raxenAttackPresets)) {}

void WeaponAnimationContainers::InitAnimationContainers() {
  _weaponAnimationContainers = Object().GetComponentsInChildren<WeaponAnimationContainer>();
}

const AttackPresetList* WeaponAnimationContainers::GetAttackPresets(Enum_WeaponCombinationType combination) {
  // While the list is empty each call gathers again, so a lookup made before the containers exist
  // does not spoil later ones.
  if (_weaponAnimationContainers.empty()) InitAnimationContainers();
  const WeaponAnimationContainer* container = FindCombination(_weaponAnimationContainers, combination);
  return container != nullptr ? &container->GetAttackPresets() : nullptr;
}

SlashVFXContainer::SlashVFXContainer(Enum_WeaponCombinationType combination, std::vector<ParticleEffect*> slashes)
    : combinationType(combination), _slashVFXList(std::move(slashes)) {}

void SlashVFXContainer::OnStart() {
  // Children are read only when no list was given, and their order then becomes the swing order
  // that PlaySlashVFX indexes.
  if (_slashVFXList.empty()) {
    for (const SceneObject* child : Object().Children()) {
      if (auto* slash = child->GetComponent<ParticleEffect>()) _slashVFXList.push_back(slash);
    }
  }
  for (ParticleEffect* slash : _slashVFXList) {
    // A null entry keeps its place in the list, so the swings after it keep their numbers.
    if (slash != nullptr) slash->Object().SetActive(false);
  }
}

void SlashVFXContainer::PlaySlashVFX(int order, float speed) {
  if (!HasIndex(_slashVFXList, order)) {
    Debug::LogError(
        Format("검기 이펙트 : Order에 문제가 있습니다.  Order:{0}, ListCount:{1}", order, _slashVFXList.size()));
    return;
  }
  // Comes after the range check, so a bad order leaves the running slash alone. With a null entry
  // the old slash is already hidden and nothing replaces it.
  StopCurrentSlashVFX();
  _lastSlashVFX = _slashVFXList[order];
  if (_lastSlashVFX == nullptr) return Debug::LogError(Format("{0}와 일치하는 SlashVFX가 없습니다.", order));

  for (auto* part : _lastSlashVFX->Object().GetComponentsInChildren<ParticleEffect>()) part->SetSpeed(speed);
  _lastSlashVFX->Object().SetActive(true);
  _lastSlashVFX->Play();
}

void SlashVFXContainer::StopCurrentSlashVFX() {
  // The exchange forgets the slash as it hides it, which makes a second call do nothing.
  if (ParticleEffect* slash = std::exchange(_lastSlashVFX, nullptr)) slash->Object().SetActive(false);
}

void SlashVFXContainers::OnCreate() { _slashVFXContainers = Object().GetComponentsInChildren<SlashVFXContainer>(); }

SlashVFXContainer* SlashVFXContainers::GetSlashVFXContainer(Enum_WeaponCombinationType combination) const {
  return FindCombination(_slashVFXContainers, combination);
}

}  // namespace raxen
