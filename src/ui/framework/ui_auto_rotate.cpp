/*
 * Turns a widget a little each frame while that widget is itself active, falling back to the one
 * it sits on.
 */
#include "ui/framework/ui_auto_rotate.h"

#include <cmath>

#include "engine/platform/time.h"
#include "engine/widgets/rect_transform.h"

namespace raxen {

void UI_AutoRotate::OnCreate() {
  if (m_RectTransform == nullptr) m_RectTransform = &RectTransform::Of(Object());
}

void UI_AutoRotate::OnFrame() {
  SceneObject& element = m_RectTransform->Object();
  if (!element.ActiveSelf()) return;
  // fmod keeps the sign, so the angle stays between -360 and 360 instead of growing: -370 is
  // stored as -10.
  element.SetLocalRotation(std::fmod(element.LocalRotation() - m_RotateSpeed * Time::UnscaledDelta(), 360.0f));
}

}  // namespace raxen
