#pragma once

#include "framework/object_pool.h"

namespace raxen {

class ParticleEffect;

/// The ripple of a tap. It hides itself when its particles are gone.
class TouchEffect final : public GameBehaviour {
 public:
  ParticleEffect* m_ParticleSystem = nullptr;

 private:
  void OnAttach() override;
};

/// Shows a ripple at every tap. Ripples lie over the screens and do not move with the camera, so their places are
/// screen pixels.
class TouchEffectFactory final : public ObjectPool<TouchEffectFactory, TouchEffect> {
 public:
  void Show(float x, float y);

 private:
  void OnAttach() override;
  void OnFrame() override;
};

}  // namespace raxen
