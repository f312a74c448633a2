#pragma once

#include <functional>
#include <string_view>

#include "devtools/playtest/finger.h"

namespace raxen {

/// A control by the screen it lies on and its own name. `nth` counts its namesakes there, in view or not.
struct Spot {
  std::string_view screen;
  std::string_view name;
  int nth = 0;
};

/// Thrown when the tutorial takes the screen over while the player is reaching for something else.
struct TutorialCutsIn {};

/// A Finger with a person behind it: he waits for a screen to open, scrolls to what he wants, and takes a moment after
/// every touch. A control that he cannot get at throws std::runtime_error.
class Hands {
 public:
  explicit Hands(Finger& finger) : _finger(finger) {}

  void Tap(const Spot& spot);

  /// Keeps a repeating button pressed for as long as `isWanted` holds, which may be not at all.
  void HoldWhile(const Spot& spot, const std::function<bool()>& isWanted);

  /// Closes the top screen with the back key, if more than `keep` are open, and so on.
  void CloseScreens(int keep = 0);

  /// The number of controls on a screen that bear a name.
  static int Count(std::string_view screen, std::string_view name);

 private:
  Vec2 Reach(const Spot& spot);
  void ScrollTo(const RectTransform& widget);

  Finger& _finger;
};

}  // namespace raxen
