#pragma once

#include "engine/scene/component.h"
#include "ui/kit/node_fwd.h"

namespace raxen {

/// Spins a widget clockwise, in unscaled time.
class UI_AutoRotate final : public Component {
 public:
  /// Degrees a second.
  float m_RotateSpeed = 120;
  /// Its own widget unless set.
  RectTransform* m_RectTransform = nullptr;

 private:
  void OnCreate() override;
  void OnFrame() override;
};

}  // namespace raxen
