// Apart from debug.cpp, so that a program which only logs does not link the renderer.
#include "engine/render/frame_painter.h"
#include "framework/debug.h"

namespace raxen {

void Debug::DrawLine(Vec3 start, Vec3 end, Color color, float duration, bool /*depthTest*/) {
  DebugLines::Add(start.XY(), end.XY(), color, duration);
}

}  // namespace raxen
