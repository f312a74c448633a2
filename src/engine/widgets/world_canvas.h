#pragma once

#include "engine/render/renderer.h"
#include "engine/widgets/text_block.h"

namespace raxen {

class RectTransform;

/// The root of a tree of widgets that stands in the world, such as a health bar. Its object gets a RectTransform whose
/// pivot is the object's position, with 100 canvas units to a world unit. It takes no touches.
class WorldCanvas final : public Renderer {
 public:
  static constexpr Affine kToWorldUnits{{0.01f, 0}, {0, 0.01f}, {}};

  WorldCanvas() { SetSorting(SortingLayer::WorldUi); }

  RectTransform& Transform() const { return *_transform; }
  bool DrawsDescendants() const override { return true; }

 private:
  void OnAttach() override;
  void Draw(Batch& batch) override;

  RectTransform* _transform = nullptr;
};

/// A text in the world, aligned on its object's position, with 100 units of its size to a world unit. Its colour is
/// the renderer's tint.
class WorldText final : public Renderer, public TextBlock {
 public:
  explicit WorldText(const TextStyle& style = {.face = Face::Title});

 private:
  void Draw(Batch& batch) override;
};

}  // namespace raxen
