#include "engine/render/sprite_renderer.h"

#include <cmath>

#include "engine/render/batch.h"

namespace raxen {

void SpriteRenderer::SetSprite(const Sprite* sprite) {
  if (sprite != _held.get()) _held.reset();
  _sprite = sprite;
}

void SpriteRenderer::SetSprite(std::shared_ptr<const Sprite> sprite) {
  _held = std::move(sprite);
  _sprite = _held.get();
}

void SpriteRenderer::Draw(Batch& batch) {
  if (_sprite == nullptr) return;
  // Whole repeats are dropped, so that the picture stays steady however far it has scrolled.
  const Vec2 start{std::fmod(scroll.x, 1.0f), std::fmod(scroll.y, 1.0f)};
  const Affine mirror{{flipX ? -1.0f : 1.0f, 0}, {0, flipY ? -1.0f : 1.0f}};
  batch.Draw(*_sprite->texture, {_sprite->UvAt(start), _sprite->UvAt(start + tiling)}, area.value_or(_sprite->Bounds()),
             Object().LocalToWorld() * mirror, Tint());
}

}  // namespace raxen
