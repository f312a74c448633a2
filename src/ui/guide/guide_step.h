#pragma once

#include <functional>

#include "engine/widgets/rect_transform.h"

namespace raxen {

/// The side of its target on which the arrow stands, as the degrees by which it is turned.
enum class ArrowRotation : int { Up = 180, Right = 90, Down = 0, Left = 270, Hide = 9999 };

/// The side of the target on which the balloon stands.
enum class BalloonPosition : int {
  Up,
  Right,
  Down,
  Left,
  UpperLeft,
  UpperRight,
  BottomLeft,
  BottomRight,
  FarRight,
  FarLeft,
};

/// One step of a tutorial flow: what it points at, and how.
struct GuideStep {
  /// Looks the target up; null while it does not show. Which slot is meant depends on what the player owns.
  std::function<RectTransform*()> FindTarget = {};
  enum ArrowRotation ArrowRotation = ArrowRotation::Up;
  enum BalloonPosition BalloonPosition = BalloonPosition::Up;
  /// The step only explains, until the task is done; meanwhile the player may do as he likes.
  bool WaitForClear = false;
  bool EnableTouch = true;
  bool StartPointOnAutoClear = false;
  /// What the step is about besides its target (the list that a merge works on), which the balloon leaves readable.
  std::function<RectTransform*()> FindSubject = {};

  /// The target as it was last shown.
  Handle<RectTransform> Target = {};
  /// What is lit up, if not the target.
  Handle<RectTransform> HighlightRect = {};
};

}  // namespace raxen
