#include "engine/widgets/glyph_atlas.h"

#include <algorithm>

#include "engine/platform/input.h"
#include "engine/render/batch.h"
#include "engine/widgets/typeface.h"

namespace raxen {
namespace {

constexpr int kOversampling = 3;
constexpr int kSpread = 10;
constexpr float kTexelsPerEm = static_cast<float>(Typeface::kRasterSize) / kOversampling;

/// How much the field changes over an em.
constexpr float kSlope = kTexelsPerEm / (2 * kSpread);

/// How many ems beyond its ink a glyph can be drawn. The last texel is spared, or filtering would reach a neighbour.
constexpr float kReach = (kSpread - 1) / kTexelsPerEm;

Vec2 ToVec2(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

}  // namespace

void GlyphAtlas::Draw(Batch& batch, const Glyph& glyph, float grown, const Affine& placement, Color color) {
  const float pixelsPerEm =
      (placement.xAxis.Length() + placement.yAxis.Length()) / 2 * Screen::Size().y / batch.View().Height();
  if (!(pixelsPerEm >= 1)) return;
  // The soft half pixel of the edge must end within the field, or the corners of the quad would show.
  const float margin = std::min(grown + 1 / pixelsPerEm, kReach);
  Material material = batch.CurrentMaterial();
  material.distanceEdge = 0.5f - std::min(grown, margin - 0.5f / pixelsPerEm) * kSlope;
  material.distanceSharpness = pixelsPerEm / kSlope;
  batch.SetMaterial(material);

  const auto known = _cells.find(&glyph);
  const Cell cell = known != _cells.end() ? known->second : Add(batch, glyph);

  const Rect texels = Rect{ToVec2(cell.x, cell.y), ToVec2(cell.x + cell.width, cell.y + cell.height)}.Grown(
      margin * kTexelsPerEm - kSpread);
  const auto side = static_cast<float>(_texture.Width());
  const Rect uv{Vec2{texels.min.x, texels.max.y} / side, Vec2{texels.max.x, texels.min.y} / side};
  const Vec2 size = texels.Size() / kTexelsPerEm;
  const Vec2 corner = glyph.corner + Vec2{-margin, margin - size.y};
  batch.Draw(_texture, uv, {corner, corner + size}, placement, color);
}

GlyphAtlas::Cell GlyphAtlas::Add(Batch& batch, const Glyph& glyph) {
  const ByteImage field = BuildDistanceField(glyph.typeface->Rasterise(glyph.code), kOversampling, kSpread);
  if (_shelf.width + field.width > _texture.Width()) _shelf = {.y = _shelf.y + _shelf.height};
  if (_shelf.y + field.height > _texture.Height()) {
    batch.Flush();  // What it has gathered still needs the old glyphs.
    _cells.clear();
    _shelf = {};
  }
  const Cell cell{_shelf.width, _shelf.y, field.width, field.height};
  _shelf.width += field.width;
  _shelf.height = std::max(_shelf.height, field.height);
  _texture.Update(cell.x, cell.y, cell.width, cell.height, field.pixels);
  return _cells[&glyph] = cell;
}

}  // namespace raxen
