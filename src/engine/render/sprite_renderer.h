#pragma once

#include <memory>
#include <optional>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace raxen {

/// Shows one sprite at its object's place.
class SpriteRenderer : public Renderer {
 public:
  explicit SpriteRenderer(const Sprite* sprite = nullptr) : _sprite(sprite) {}

  const Sprite* GetSprite() const { return _sprite; }
  void SetSprite(const Sprite* sprite);

  /// For a picture from Sprite::Load, which is held for as long as it is shown.
  void SetSprite(std::shared_ptr<const Sprite> sprite);

  /// Mirror the picture about its object's position.
  bool flipX = false;
  bool flipY = false;

  /// What the sprite is stretched over, in its object's space; its own bounds when unset.
  std::optional<Rect> area;

  /// For a texture that wraps: how often it repeats across the area, and how many repeats in the lower left corner is.
  Vec2 tiling{1, 1};
  Vec2 scroll;

 protected:
  void Draw(Batch& batch) override;

 private:
  const Sprite* _sprite;
  std::shared_ptr<const Sprite> _held;
};

}  // namespace raxen
