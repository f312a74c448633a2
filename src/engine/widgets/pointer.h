#pragma once

#include "engine/core/math.h"

namespace raxen {

class RectTransform;

/// Where the pointer is, in canvas space.
struct PointerEvent {
  Vec2 position;
  Vec2 pressPosition;
  /// The move since the last event of a drag.
  Vec2 delta;
};

/// For a component that takes presses. A press goes to the nearest object, from the one that was hit upwards, that has
/// such components switched on, and there to all of them.
class PressHandler {
 public:
  virtual void OnPress(const PointerEvent& /*event*/) {}

  /// Follows every press: when the pointer lifts, when another object's drag takes over, when the window loses the
  /// focus, and when the object has been hidden.
  virtual void OnRelease(const PointerEvent& /*event*/) {}

  /// After the release, if the pointer lifted over the object and was not dragged.
  virtual void OnTap(const PointerEvent& /*event*/) {}

 protected:
  ~PressHandler() = default;
};

/// For a component that takes drags. The nearest one that wants a drag gets it.
class DragHandler {
 public:
  /// On every press below the object. Returning true keeps the press from everything else, as when a touch stops a
  /// list that is flying past.
  virtual bool InterceptsPress() { return false; }

  virtual bool WantsDrag(Vec2 /*direction*/) const { return true; }
  virtual void OnDragBegin(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& event) = 0;
  virtual void OnDragEnd(const PointerEvent& /*event*/) {}

 protected:
  ~DragHandler() = default;
};

/// For a component that takes the wheel. Returning false passes the turn on upwards.
class WheelHandler {
 public:
  virtual bool OnWheel(Vec2 notches) = 0;

 protected:
  ~WheelHandler() = default;
};

/// Carries Input's pointer events to the widgets, at the start of each frame. Positions here are screen pixels.
class Pointer {
 public:
  /// The topmost widget that catches a touch at `screenPoint`, or null.
  static RectTransform* HitTest(Vec2 screenPoint);
  static bool IsOverUi(Vec2 screenPoint) { return HitTest(screenPoint) != nullptr; }

 private:
  friend class Canvas;

  static void StartRouting();
};

}  // namespace raxen
