#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace raxen {

class RectTransform;

/// A widget as a script sees it.
struct VisibleWidget {
  RectTransform* widget = nullptr;
  /// The names of the objects from the canvas down, joined with "/".
  std::string path;
  /// Its own text without tags; for a control, the first one below it.
  std::string text;
  /// The part that is not clipped away, in pixels from the screen's lower left corner.
  Rect screenRect;
  /// It takes presses or drags, and would act on them.
  bool interactable = false;
  /// It has a text, a pointer handler or a name given with AddName, and so is more than decoration.
  bool isNotable = false;
};

/// Questions about what is on screen, for scripts and tests.
class WidgetQuery {
 public:
  /// Every widget that is shown, not faded out and not clipped away, in drawing order. It may still be covered.
  static std::vector<VisibleWidget> Visible();

  /// The visible widgets that bear a name, optionally after names of ancestors in their order: "UI_Quest/_btnClose".
  static std::vector<VisibleWidget> Find(std::string_view query);

  /// A screen point at which a touch reaches the widget, its middle if that will do; nothing when it is covered. A
  /// widget that catches no touches itself is reached through an ancestor that does, or where there is nothing.
  static std::optional<Vec2> TouchPoint(const VisibleWidget& visible);

  static std::string PathOf(const RectTransform& widget);
};

}  // namespace raxen
