#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace raxen {

class Texture;

/// A named picture: a region of a texture, with the size and pivot that its source gave it (see docs/assets.md).
struct Sprite {
  struct Border {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
  };

  /// The sprite "<atlas>/<name>", which lasts for the run. A missing one is logged once and gives null.
  static const Sprite* Find(std::string_view name);

  /// The same without the complaint.
  static const Sprite* TryFind(std::string_view name);

  /// A picture with a texture of its own, which is freed when the last holder lets go. A missing one is logged and
  /// gives null.
  static std::shared_ptr<const Sprite> Load(std::string_view name);

  /// Plain white, one world unit square.
  static const Sprite& White();

  /// Its extent around the pivot, in world units.
  Rect Bounds() const { return {-pivot * size / pixelsPerUnit, (Vec2{1, 1} - pivot) * size / pixelsPerUnit}; }

  /// The texture coordinates at fractions of the size, counted from the lower left.
  Vec2 UvAt(Vec2 fraction) const { return uv.min + (uv.max - uv.min) * fraction; }

  std::string name;
  std::shared_ptr<const Texture> texture;
  /// The texture coordinates of the lower left (min) and the upper right (max) corner. v counts from the texture's top.
  Rect uv{{0, 1}, {1, 0}};
  /// In the picture's own units, which are canvas units.
  Vec2 size;
  /// Fractions of the size, from the lower left.
  Vec2 pivot{0.5f, 0.5f};
  /// The picture's units to one world unit.
  float pixelsPerUnit = 100;
  /// The nine-slice border, in the picture's units.
  Border border;
};

}  // namespace raxen
