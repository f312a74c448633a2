#include "ui/framework/ui_touch_bounce.h"

namespace raxen {

void UI_TouchBounce::OnCreate() {
  if (m_RectTransform == nullptr) m_RectTransform = &RectTransform::Of(Object());
}

void UI_TouchBounce::OnDeactivate() {
  Play = false;
  _motion.Kill();
  m_RectTransform->Object().SetLocalScale({1, 1});
}

void UI_TouchBounce::OnPress(const PointerEvent& /*event*/) {
  if (!Run || (m_Button != nullptr && !m_Button->IsInteractable())) return;
  Play = true;
  ScaleTo(m_Sacle, 0.1f);
}

void UI_TouchBounce::OnRelease(const PointerEvent& /*event*/) {
  // Also when the button went dull under the finger, as when holding it spent the last coin.
  if (Play) ScaleTo(1, 0.08f).OnComplete([this] { Play = false; });
}

Tween UI_TouchBounce::ScaleTo(float scale, float seconds) {
  _motion.Kill();
  return _motion = Tween::Scale(m_RectTransform->Object(), scale, seconds).SetUnscaled();
}

}  // namespace raxen
