#pragma once

#include "engine/scene/component.h"

namespace raxen {

/// Keeps the clock and the strength of a widget's shake, which a health bar restarts at each change:
/// `healthbar.OnChanged.Add(shaking, [&shaking] { shaking.Shake(); })`. It does not move the widget itself.
class UI_Shaking final : public Component {
 public:
  void Shake() {
    _shakeTimer = 0;
    _shakeIntensity = ShakeIntensity;
  }

  float ShakeTime = 0.2f;
  float ShakeIntensity = 0.5f;

 private:
  float _shakeTimer = 0;
  float _shakeIntensity = 0;
};

}  // namespace raxen
