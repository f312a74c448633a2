#pragma once

#include <vector>

#include "engine/platform/input.h"
#include "engine/render/frame_painter.h"

namespace raxen {

/// Paints the scene with no graphics device, and keeps the draw calls.
class DrawRecorder final : public DrawTarget {
 public:
  const std::vector<DrawCall>& Paint() {
    calls.clear();
    FramePainter(*this).Paint();
    return calls;
  }

  /// Paints, and returns the middle of each quad in screen pixels, in the order they were painted.
  std::vector<Vec2> PaintQuads() {
    std::vector<Vec2> middles;
    for (const DrawCall& call : Paint()) {
      for (size_t i = 0; i + 3 < call.points.size(); i += 4) {
        const Vec2 sum{call.points[i].x + call.points[i + 2].x, call.points[i].y + call.points[i + 2].y};
        middles.push_back((sum / 4 + Vec2{0.5f, 0.5f}) * Screen::Size());
      }
    }
    return middles;
  }

  void Submit(const DrawCall& call) override { calls.push_back(call); }

  std::vector<DrawCall> calls;
};

}  // namespace raxen
