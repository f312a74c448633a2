#pragma once

#include "battle/characters/damage_type.h"
#include "framework/object_multi_pool.h"

namespace raxen {

class ParticleEffect;

/// The spark of one hit, which lasts for a while of real time.
class HitVFX final : public MultiPoolItem {
 public:
  HitVFX(Enum_DamageType damageType, ParticleEffect& particle) : DamageType(damageType), _particle(&particle) {}

  /// Somewhere within a unit of `position`.
  void Show(Vec3 position);
  void Hide() { SafeSetActive(false); }
  ParticleEffect& Particle() const { return *_particle; }

  Enum_DamageType DamageType;

 private:
  Task<> Play();

  ParticleEffect* _particle;
  float _duration = 1;
};

/// The pool of hit effects, with a template for each kind of damage that monsters take.
class HitVFXFactory final : public ObjectMultiPool<HitVFXFactory, HitVFX> {
 public:
  void Show(Vec3 position, Enum_DamageType damageType);

 private:
  void OnAttach() override;
};

}  // namespace raxen
