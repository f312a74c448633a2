#pragma once

#include <functional>

#include "engine/core/math.h"

namespace raxen {

class Batch;
class RectTransform;
class SceneObject;

/// The walks over the shown widgets. Each lays them out as it goes, and leaves out what a list has scrolled away.
class WidgetTree {
 public:
  /// Draws `root` and what lies below it, nested canvases apart.
  static void Draw(const RectTransform& root, Batch& batch, Color tint = {});

  /// The topmost widget of any canvas that catches a touch at a point of canvas space.
  static RectTransform* HitTest(Vec2 point);

  /// Visits the widgets of every canvas that are not faded out, with the part of each that is not clipped away.
  static void ForEachVisible(const std::function<void(RectTransform&, const Rect&)>& visit);

 private:
  struct Scope;

  static Scope BeginAt(const RectTransform& root);
  static Scope Enter(const RectTransform& widget, Scope outer);
  static bool IsLeftOut(const RectTransform& child, const RectTransform& parent, const Scope& scope);

  /// Visits in drawing order, and goes below a widget if `visit` returns true.
  template <class Visitor>
  static void Walk(RectTransform& widget, const Scope& outer, const Visitor& visit);

  static void DrawWidget(const RectTransform& widget, const Scope& outer, Batch& batch);
  static void DrawBelow(const SceneObject& object, const RectTransform& widget, const Scope& scope, Batch& batch);
};

}  // namespace raxen
