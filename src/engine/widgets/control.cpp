/*
 * Turns presses, releases and taps into a control's signals. Whether a tap acts depends on the
 * control's own flag and on the enabled groups on its object and its ancestors; presses and
 * releases are passed on regardless.
 */
#include "engine/widgets/control.h"

#include "engine/widgets/canvas.h"

namespace raxen {

void Control::SetInteractable(bool interactable) {
  if (std::exchange(_interactable, interactable) != interactable) AnnounceInteractable();
}

bool Control::IsInteractable() const {
  if (!_interactable) return false;
  for (const SceneObject* object = &Object(); object != nullptr; object = object->Parent()) {
    const auto* group = object->GetComponent<CanvasGroup>();
    if (group != nullptr && group->Enabled() && !group->Interactable()) return false;
  }
  return true;
}

void Control::AnnounceInteractable() {
  const bool interactable = IsInteractable();
  // Compares the combined result, so changing the control's own flag under a non-interactable
  // group raises nothing.
  if (std::exchange(_announcedInteractable, interactable) != interactable) OnInteractableChanged.Raise(interactable);
}

void Control::OnPress(const PointerEvent& /*event*/) {
  _isPressed = true;
  OnPointerDown.Raise();
}

void Control::OnRelease(const PointerEvent& /*event*/) {
  _isPressed = false;
  OnPointerUp.Raise();
}

void Control::OnTap(const PointerEvent& event) {
  if (!IsInteractable()) return;
  Operate(event);
  OnClick.Raise();
}

}  // namespace raxen
