/*
 * Sorts the enabled renderers by layer and order, then paints them in two passes through one
 * batch: the world and debug lines in the camera's view, and the overlay in pixels. Renderers that
 * an ancestor paints are left out. Debug lines live in a per-run list, which drops expired ones
 * whenever it is fetched.
 */
#include "engine/render/frame_painter.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/platform/input.h"
#include "engine/platform/time.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen_cover.h"

namespace raxen {
namespace {

struct DebugLine {
  Vec2 from;
  Vec2 to;
  Color color;
  double until;
};

std::vector<DebugLine>& LiveDebugLines() {
  auto& lines = PerRun<std::vector<DebugLine>>();
  // Strictly less, so a line added for 0 seconds stays while the clock still reads the same.
  std::erase_if(lines, [](const DebugLine& line) { return line.until < Time::UnscaledNow(); });
  return lines;
}

bool IsPaintedByAnother(const Renderer& renderer) {
  if (renderer.DrawsDescendants()) return false;
  // Starts at the renderer's own object, so a component beside it that draws descendants counts
  // too.
  for (const SceneObject* object = &renderer.Object(); object != nullptr; object = object->Parent()) {
    const auto* above = object->GetComponent<Renderer>();
    if (above != nullptr && above->DrawsDescendants()) return true;
  }
  return false;
}

bool IsBehind(const Renderer* a, const Renderer* b) {
  return std::pair(a->Layer(), a->Order()) < std::pair(b->Layer(), b->Order());
}

}  // namespace

int FramePainter::Paint() {
  const int callsBefore = _batch.DrawCallCount();
  _sorted.clear();
  for (Renderer* renderer : Renderer::All()) {
    if (!renderer->IsActiveAndEnabled() || IsPaintedByAnother(*renderer)) continue;
    // Sorted by insertion, which keeps equals by age and, unlike a stable sort, allocates nothing.
    _sorted.insert(std::ranges::upper_bound(_sorted, renderer, IsBehind), renderer);
  }
  // Splits the list at the first overlay renderer, which relies on no other layer sorting after
  // Overlay. With none, this is the end and the second loop does nothing.
  const auto overlay = std::ranges::find(_sorted, SortingLayer::Overlay, &Renderer::Layer);

  if (const Camera* camera = Camera::Current()) {
    const Rect view = camera->View();
    _batch.SetView({view.min + camera->shakeOffset, view.max + camera->shakeOffset}, camera->shakeDegrees);
    for (Renderer* renderer : std::span(_sorted.begin(), overlay)) Guarded([&] { renderer->Render(_batch); });
    DebugLines::Draw(_batch);
  }
  for (Renderer* renderer : std::span(overlay, _sorted.end())) {
    if (renderer->Order() < PerRun<ScreenCover>().order) continue;
    _batch.SetView({{}, Screen::Size()});
    Guarded([&] { renderer->Render(_batch); });
  }
  _batch.Flush();
  return _batch.DrawCallCount() - callsBefore;
}

void DebugLines::Add(Vec2 from, Vec2 to, Color color, float seconds) {
  LiveDebugLines().push_back({from, to, color, Time::UnscaledNow() + seconds});
}

void DebugLines::Draw(Batch& batch) {
  // A view 10.8 units high on 1080 pixels gives a width of 0.02.
  const float twoPixels = 2 * batch.View().Height() / Screen::Size().y;
  for (const DebugLine& line : LiveDebugLines()) batch.Line(line.from, line.to, twoPixels, line.color);
}

}  // namespace raxen
