#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/render/material.h"
#include "engine/render/tintable.h"
#include "engine/scene/component.h"

namespace raxen {

class Batch;

/// What is painted over what, from back to front. All but Overlay are seen through the camera.
enum class SortingLayer {
  Background,
  /// Shadows, the rear blackout and effects behind the fighters.
  BehindFighters,
  Fighters,
  Effects,
  /// Scenery in front of the fight, and the front blackout.
  Foreground,
  /// Health bars and damage numbers.
  WorldUi,
  /// The screen's canvases: drawn even with no camera, in screen pixels unless they set a view of their own.
  Overlay,
};

/// The layer spelled like its enumerator.
std::optional<SortingLayer> ParseSortingLayer(std::string_view name);

/// A component that paints. It does nothing until a picture is asked for; then the active ones are painted by layer,
/// by order within the layer, and last by age.
class Renderer : public Component, public Tintable {
 public:
  Renderer();
  ~Renderer() override;

  SortingLayer Layer() const { return _layer; }
  int Order() const { return _order; }
  void SetSorting(SortingLayer layer, int order = 0);
  void SetOrder(int order) { _order = order; }

  Color Tint() const override { return _tint; }
  void SetTint(Color tint) override { _tint = tint; }

  /// True for a canvas, which paints the renderers below it itself, in its own order, through their Render.
  virtual bool DrawsDescendants() const { return false; }

  /// Paints with the material, outline included, and leaves the batch's material as it was.
  void Render(Batch& batch, float opacity = 1);

  /// Every renderer there is, shown or not, oldest first.
  static std::span<Renderer* const> All();

  Material material;

 protected:
  /// Paints in world coordinates, with the material already set.
  virtual void Draw(Batch& batch) = 0;

  /// What the glowing outline is drawn around.
  virtual void DrawSolidParts(Batch& batch) { Draw(batch); }

 private:
  void DrawGlow(Batch& batch, float opacity);

  SortingLayer _layer = SortingLayer::Fighters;
  int _order = 0;
  Color _tint;
};

}  // namespace raxen
