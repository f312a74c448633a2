#pragma once

#include <unordered_map>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace raxen {

class Batch;
struct Glyph;

/// The one texture that holds the distance fields of the glyphs in use, which serve every size, weight and outline.
/// A glyph enters when it is first drawn; when the texture is full, it starts over.
class GlyphAtlas {
 public:
  /// How far from a glyph's edge its field is good, in ems.
  static constexpr float kReach = 0.1875f;

  explicit GlyphAtlas(int side = 2048) : _texture(side, side) {}

  /// The Material::distanceEdge that draws glyphs `grown` ems bolder on every side.
  static float EdgeFor(float grown);

  /// Draws `glyph` as far as `margin` ems around its ink. `placement` maps ems from the pen.
  void Draw(Batch& batch, const Glyph& glyph, float margin, const Affine& placement, Color color);

 private:
  struct Cell {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
  };

  Cell Add(Batch& batch, const Glyph& glyph);

  Texture _texture;
  std::unordered_map<const Glyph*, Cell> _cells;
  /// The line of cells being filled; its width is how much of it is taken.
  Cell _shelf;
};

}  // namespace raxen
