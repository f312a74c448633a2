/*
 * Raises the button's OnClick again and again while it is held. Pointer events only switch the
 * state through SetDown, and OnFrame does the counting, with one timer for the next click and one
 * for the next speed-up. Each press starts afresh at the slowest rate.
 */
#include "ui/framework/ui_button_touching.h"

#include <algorithm>

#include "engine/platform/time.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"

namespace raxen {

void UI_ButtonTouching::OnCreate() {
  _button = &Object().GetOrAddComponent<Button>();
  _parentScroll = Object().GetComponentInParent<ScrollView>();
  _button->OnPointerDown.Add([this] { SetDown(true); });
  _button->OnPointerUp.Add([this] { SetDown(false); });
}

void UI_ButtonTouching::OnDeactivate() {
  // A button can hide under the finger, at its last level; its list must not stay frozen.
  if (m_IsDown) SetDown(false);
}

void UI_ButtonTouching::OnFrame() {
  if (!m_IsDown || !_button->IsInteractable()) return;
  m_DownTimer += Time::UnscaledDelta();
  m_AccTimer += Time::UnscaledDelta();
  if (m_AccTimer >= ACC_TIME) {
    m_AccTimer = 0;
    // The interval shrinks after every 0.6 s of holding: 0.15, 0.11, 0.07, then 0.04, where max
    // keeps it from going on to 0.03.
    m_DownTimeSecond = std::max(MIN_SPEED, m_DownTimeSecond - ACC_);
  }
  if (m_DownTimer >= m_DownTimeSecond) {
    m_DownTimer = 0;
    _button->OnClick.Raise();
  }
}

void UI_ButtonTouching::SetDown(bool isDown) {
  m_IsDown = isDown;
  m_DownTimer = 0;
  m_AccTimer = 0;
  m_DownTimeSecond = FIRST_SPEED;
  if (_parentScroll != nullptr) _parentScroll->SetEnabled(!isDown);
}

}  // namespace raxen
