#pragma once

#include <vector>

#include "engine/render/batch.h"

namespace raxen {

class Renderer;

/// Paints the scene as it stands: the world through the current camera, the debug lines, and then the overlay.
class FramePainter {
 public:
  explicit FramePainter(DrawTarget& target) : _batch(target) {}

  /// Returns the number of draw calls it took.
  int Paint();

 private:
  Batch _batch;
  std::vector<Renderer*> _sorted;
};

/// Lines over the world for developers.
class DebugLines {
 public:
  /// Shows a line for `seconds` of unscaled time; with 0, for this frame.
  static void Add(Vec2 from, Vec2 to, Color color = {}, float seconds = 0);

 private:
  friend class FramePainter;

  static void Draw(Batch& batch);
};

}  // namespace raxen
