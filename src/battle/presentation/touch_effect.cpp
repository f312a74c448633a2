/*
 * Answers a pointer press with a particle effect taken from a pool, which is scaled, placed at the
 * pointer and switched on.
 */
#include "battle/presentation/touch_effect.h"

#include <limits>

#include "engine/particles/particle_effect.h"
#include "engine/platform/input.h"

namespace raxen {

namespace {

/// The effect is drawn up for a screen of this height.
constexpr float kLayoutHeight = 1080;

}  // namespace

void TouchEffect::OnAttach() {
  m_ParticleSystem = &Object().AddComponent<ParticleEffect>("ui_touch");
  m_ParticleSystem->hideWhenFinished = true;
  // No order within the overlay layer can be higher than this one.
  m_ParticleSystem->SetSorting(SortingLayer::Overlay, std::numeric_limits<int>::max());
}

void TouchEffectFactory::OnAttach() {
  m_AmountToPool = 8;
  m_ObjectPrefabToPool = [](SceneObject& object) -> TouchEffect& { return object.AddComponent<TouchEffect>(); };
}

void TouchEffectFactory::OnFrame() {
  if (Input::WasPointerPressed()) Show(Input::PointerPosition().x, Input::PointerPosition().y);
}

void TouchEffectFactory::Show(float x, float y) {
  TouchEffect* effect = GetPooledObject();
  // When the pool gives no object, the tap goes without a ripple.
  if (effect == nullptr) return;
  // A screen 2160 pixels high gives a scale of 2, and one of 540 gives 0.5.
  const float scale = Screen::Size().y / kLayoutHeight;
  effect->Object().SetLocalScale({scale, scale});
  effect->SetPosition({x, y});
  effect->SafeSetActive(true);
}

}  // namespace raxen
