#pragma once

#include "battle/characters/character_ability.h"

namespace raxen {

class ParticleEffect;
class PlayerObject;

/// Lands a monster's hits on the hero.
class MonsterAttackAbility final : public CharacterAbility {
 public:
  void Init() override;

  double GetDamage() const;

  /// Makes the missile of the next attack animation end on the hero, however near he has come.
  void AimMissile();

  /// Hits with `damageValue` times the Damage stat. Returns whether the hero took the hit.
  bool Attack(float damageValue);

 private:
  PlayerObject* _playerObject = nullptr;
};

/// Holds a monster's death effect, on a child of it.
class MonsterVFXContainer final : public Component {
 public:
  /// The particle may be null.
  explicit MonsterVFXContainer(ParticleEffect* deathParticle) : _deathParticle(deathParticle) {}

  void PlayDeathVFX(Vec3 position, float scale);

 private:
  ParticleEffect* _deathParticle;
};

/// Plays the death effect at the skeleton's bone for it.
class MonsterVFXAbility final : public CharacterAbility {
 public:
  void Init() override;
  void PlayDeathVFX(float scale);

 private:
  MonsterVFXContainer* _vfxContainer = nullptr;
};

}  // namespace raxen
