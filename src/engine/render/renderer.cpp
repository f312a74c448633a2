/*
 * Keeps the run's list of living renderers and paints one renderer with its material. Render sets
 * the batch's material around the subclass's Draw, stamping the glow first through DrawSolidParts,
 * and then puts the earlier material back. The constructor adds to the list and the destructor
 * takes away, so it stays in order of construction.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <vector>

#include "engine/core/per_run.h"
#include "engine/render/batch.h"

namespace raxen {
namespace {

struct Registry {
  std::vector<Renderer*> renderers;
};

}  // namespace

std::optional<SortingLayer> ParseSortingLayer(std::string_view name) {
  constexpr std::string_view kNames[] = {"Background", "BehindFighters", "Fighters", "Effects",
                                         "Foreground", "WorldUi",        "Overlay"};
  const auto found = std::ranges::find(kNames, name);
  if (found == std::end(kNames)) return std::nullopt;
  // The place among the names becomes the enumerator's value, so both must keep one order:
  // "Fighters" stands at 2, as in SortingLayer.
  return static_cast<SortingLayer>(found - std::begin(kNames));
}

Renderer::Renderer() { PerRun<Registry>().renderers.push_back(this); }
Renderer::~Renderer() { std::erase(PerRun<Registry>().renderers, this); }
std::span<Renderer* const> Renderer::All() { return PerRun<Registry>().renderers; }

void Renderer::SetSorting(SortingLayer layer, int order) {
  _layer = layer;
  _order = order;
}

void Renderer::Render(Batch& batch, float opacity) {
  Material faded = material;
  faded.fade *= opacity;
  if (faded.fade <= 0) return;
  const Material before = batch.CurrentMaterial();
  if (material.glow > 0) DrawGlow(batch, faded.fade);
  batch.SetMaterial(faded);
  Draw(batch);
  batch.SetMaterial(before);
}

// The outline is the renderer's own silhouette, stamped around a small circle.
void Renderer::DrawGlow(Batch& batch, float opacity) {
  constexpr int kStamps = 6;
  constexpr float kWidthPerViewHeight = 0.004f;
  // A glow of 2 in a view 10 units high gives a width of 0.08 units.
  const float width = material.glow * kWidthPerViewHeight * batch.View().Height();
  batch.SetMaterial({.fillColor = material.glowColor, .fillPhase = 1, .fade = 0.7f * opacity, .additive = 0.3f});
  const Vec2 offset = batch.Offset();
  for (int i = 0; i < kStamps; ++i) {
    batch.SetOffset(offset + Vec2::AtAngle(90 + 360.0f * i / kStamps) * width);
    DrawSolidParts(batch);
  }
  batch.SetOffset(offset);
}

}  // namespace raxen
