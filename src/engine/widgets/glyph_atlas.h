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
  explicit GlyphAtlas(int side = 2048) : _texture(side, side) {}

  /// Draws `glyph`, `grown` ems bolder on every side. `placement` maps ems from the pen. It leaves the batch's material
  /// set up for distance fields.
  void Draw(Batch& batch, const Glyph& glyph, float grown, const Affine& placement, Color color);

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
