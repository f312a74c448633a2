/*
 * Plays a particle effect at a random point near a hit and hides it after a fixed real time. The
 * factory makes one template for each kind of damage listed, and Show takes a pooled effect of the
 * matching kind.
 */
#include "battle/presentation/hit_vfx.h"

#include <cmath>

#include "battle/presentation/stagecraft.h"
#include "engine/async/waits.h"
#include "engine/particles/particle_effect.h"

namespace raxen {

namespace {

// Draws points in a cube and throws away those outside the sphere, which keeps the spread even.
// (0.9, 0.9, 0) is 1.27 long and is drawn again. About half the draws pass.
Vec3 InsideUnitSphere() {
  const auto draw = [] { return ShowRng().Range(-1.0f, 1.0f); };
  while (true) {
    const Vec3 point{draw(), draw(), draw()};
    if (std::hypot(point.x, point.y, point.z) <= 1) return point;
  }
}

Prefab<HitVFX> Template(Enum_DamageType type, std::string_view effect) {
  return [type, effect](SceneObject& object) -> HitVFX& {
    return object.AddComponent<HitVFX>(type, object.AddComponent<ParticleEffect>(effect));
  };
}

}  // namespace

void HitVFX::Show(Vec3 position) {
  SetPosition(position + InsideUnitSphere());
  SafeSetActive(true);
  StartRoutine(Play());
}

Task<> HitVFX::Play() {
  _particle->Play();
  co_await WaitRealSeconds(_duration);
  Hide();
}

void HitVFXFactory::OnAttach() {
  using enum Enum_DamageType;
  // PlayerHit has no template, so Show finds no effect for it.
  m_ItemsToPool = {Template(Normal, "hit_normal"),
                   Template(Critical, "hit_critical"),
                   Template(SuperCritical, "hit_super_critical"),
                   Template(RaxenNormal, "hit_raxen_normal"),
                   Template(RaxenCritical, "hit_raxen_critical"),
                   Template(Poison, "hit_poison")};
}

void HitVFXFactory::Show(Vec3 position, Enum_DamageType damageType) {
  const auto serves = [damageType](const HitVFX& effect) { return effect.DamageType == damageType; };
  if (HitVFX* effect = GetPooledObject(serves)) effect->Show(position);
}

}  // namespace raxen
