#pragma once

#include <string>

#include "engine/platform/input.h"
#include "engine/render/batch.h"
#include "engine/render/frame_painter.h"
#include "engine/widgets/canvas.h"
#include "support/engine_test.h"

namespace raxen {

/// An engine with one canvas, a pointer that is moved in canvas space, and a record of what gets drawn.
class WidgetTest : public EngineTest {
 protected:
  /// A child of `parent` of that size, with its middle at `position`.
  static RectTransform& Box(RectTransform& parent, Vec2 position, Vec2 size, std::string name = "Box") {
    return parent.CreateChild(std::move(name)).Pin(anchor::kCenter, position, size);
  }

  template <class T, class... Args>
  static T& Add(RectTransform& widget, Args&&... args) {
    return widget.Object().AddComponent<T>(std::forward<Args>(args)...);
  }

  void Send(InputEvent event) {
    Input::Post(std::move(event));
    RunFrames();
  }
  void Press(Vec2 point) { Send({InputEvent::Type::PointerDown, Canvas::ToScreen(point)}); }
  void MoveTo(Vec2 point) { Send({InputEvent::Type::PointerMove, Canvas::ToScreen(point)}); }
  void Lift() { Send({InputEvent::Type::PointerUp, Input::PointerPosition()}); }
  void Tap(Vec2 point) {
    Press(point);
    Lift();
  }

  /// Presses and moves, and leaves the pointer down.
  void Pull(Vec2 from, Vec2 to, int frames = 10) {
    Press(from);
    for (int i = 1; i <= frames; ++i) MoveTo(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
  }

  static std::vector<DrawCall> Paint() {
    struct Recorder final : DrawTarget {
      void Submit(const DrawCall& call) override { calls.push_back(call); }
      std::vector<DrawCall> calls;
    } recorder;
    FramePainter(recorder).Paint();
    return recorder.calls;
  }

  /// The points of a picture, in the order they are drawn.
  static std::vector<DrawCall::Point> PaintPoints() {
    std::vector<DrawCall::Point> points;
    for (const DrawCall& call : Paint()) points.insert(points.end(), call.points.begin(), call.points.end());
    return points;
  }

  static Vec2 OnCanvas(const DrawCall::Point& point) { return Vec2{point.x, point.y} * Canvas::Bounds().max; }

  RectTransform& root = Spawn<Canvas>().Transform();
};

/// Matches a Rect by its left, bottom, right and top, to a hundredth of a unit.
MATCHER_P4(IsRect, left, bottom, right, top, "") {
  *result_listener << "is " << arg.min.x << ", " << arg.min.y << ", " << arg.max.x << ", " << arg.max.y;
  return (arg.min - Vec2(left, bottom)).Length() < 0.01f && (arg.max - Vec2(right, top)).Length() < 0.01f;
}

}  // namespace raxen
