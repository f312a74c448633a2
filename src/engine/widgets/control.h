#pragma once

#include "engine/core/signal.h"
#include "engine/widgets/pointer.h"
#include "engine/widgets/rect_transform.h"

namespace raxen {

/// A widget that the player operates. It has no look of its own: whoever builds it adds one, and follows its signals.
class Control : public Widget, public PressHandler {
 public:
  /// The control's own flag; and whether every group above it agrees.
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable);
  bool IsInteractable() const;

  bool IsPressed() const { return _isPressed; }

  /// With IsInteractable, when the control's flag or a group's changes it.
  Signal<bool> OnInteractableChanged;

  /// These two come in pairs, interactable or not.
  Signal<> OnPointerDown;
  Signal<> OnPointerUp;

  /// A tap while interactable.
  Signal<> OnClick;

 protected:
  void OnPress(const PointerEvent& event) override;
  void OnRelease(const PointerEvent& event) override;
  void OnTap(const PointerEvent& event) override;

  /// What a tap does to the control itself, ahead of OnClick.
  virtual void Operate(const PointerEvent& /*event*/) {}

 private:
  friend class CanvasGroup;

  void AnnounceInteractable();

  bool _interactable = true;
  bool _announcedInteractable = true;
  bool _isPressed = false;
};

}  // namespace raxen
