#pragma once

#include <vector>

#include "battle/skills/weapon_ability.h"
#include "battle/skills/weapon_config.h"

namespace raxen {

class ParticleEffect;

/// The swings of one combination of weapons.
class WeaponAnimationContainer final : public Component {
 public:
  WeaponAnimationContainer(Enum_WeaponCombinationType combination, AttackPresetList attackPresets);

  const AttackPresetList& GetAttackPresets() const { return _attackPresetList; }

  Enum_WeaponCombinationType combinationType;

 private:
  AttackPresetList _attackPresetList;
};

/// Looks up the containers below it by combination.
class WeaponAnimationContainers final : public Component {
 public:
  explicit WeaponAnimationContainers(AttackPresetList raxenAttackPresets);

  void InitAnimationContainers();

  /// Null when no container has that combination.
  const AttackPresetList* GetAttackPresets(Enum_WeaponCombinationType combination);
  const AttackPresetList& GetRaxenAttackPresets() const { return _raxenAttackPresetList; }

 private:
  std::vector<WeaponAnimationContainer*> _weaponAnimationContainers;
  AttackPresetList _raxenAttackPresetList;
};

/// The slash effects of one combination of weapons in swing order, of which one plays at a time. Given none, it takes
/// those of its children.
class SlashVFXContainer final : public Component {
 public:
  explicit SlashVFXContainer(Enum_WeaponCombinationType combination, std::vector<ParticleEffect*> slashes = {});

  void PlaySlashVFX(int order, float speed);
  void StopCurrentSlashVFX();

  Enum_WeaponCombinationType combinationType;

 private:
  void OnStart() override;

  std::vector<ParticleEffect*> _slashVFXList;
  ParticleEffect* _lastSlashVFX = nullptr;
};

/// Looks up the slash containers below it by combination.
class SlashVFXContainers final : public Component {
 public:
  explicit SlashVFXContainers(SlashVFXContainer* raxenContainer) : _raxenSlashVFXContainer(raxenContainer) {}

  /// Null when no container has that combination.
  SlashVFXContainer* GetSlashVFXContainer(Enum_WeaponCombinationType combination) const;
  SlashVFXContainer* GetRaxenSlashVFXContainer() const { return _raxenSlashVFXContainer; }

 private:
  void OnCreate() override;

  std::vector<SlashVFXContainer*> _slashVFXContainers;
  SlashVFXContainer* _raxenSlashVFXContainer;
};

}  // namespace raxen
