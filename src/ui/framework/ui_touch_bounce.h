#pragma once

#include "engine/tween/tween.h"
#include "engine/widgets/control.h"

namespace raxen {

/// Shrinks a widget a little while it is pressed.
class UI_TouchBounce final : public Component, public PressHandler {
 public:
  /// Its own widget unless set.
  RectTransform* m_RectTransform = nullptr;
  float m_Sacle = 0.96f;
  bool Run = true;
  /// While this control is not interactable, a press does nothing.
  Control* m_Button = nullptr;
  /// A bounce is under way.
  bool Play = false;

 private:
  void OnCreate() override;
  void OnDeactivate() override;
  void OnPress(const PointerEvent& event) override;
  void OnRelease(const PointerEvent& event) override;
  Tween ScaleTo(float scale, float seconds);

  Tween _motion;
};

}  // namespace raxen
