/*
 * Draws a sprite into a widget's rectangle, stretched, fitted or covering, and optionally only
 * partly filled. Draw first places the whole picture, then derives a window and a sector that
 * limit what shows, and hands both to a Painter. The Painter cuts each piece, be it the whole
 * sprite or one of nine slices, against them and adjusts the texture coordinates to match, so a
 * fill reveals the picture without squashing it.
 */
#include "engine/widgets/image.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "engine/render/batch.h"
#include "engine/render/sprite.h"

namespace raxen {
namespace {

constexpr float kWhiteBrightness = 100;

/// The part of `rect` between two points given as fractions of it.
Rect PartOf(const Rect& rect, Vec2 from, Vec2 to) {
  return {rect.min + rect.Size() * from, rect.min + rect.Size() * to};
}

// Divides by the rectangle's size, so callers must rule out an empty one, as DrawPiece does.
Vec2 FractionOf(const Rect& rect, Vec2 point) {
  return {(point.x - rect.min.x) / rect.Width(), (point.y - rect.min.y) / rect.Height()};
}

/// A convex polygon: a rectangle after at most two cuts.
struct Polygon {
  explicit Polygon(const Rect& rect)
      : points{rect.min, Vec2{rect.max.x, rect.min.y}, rect.max, Vec2{rect.min.x, rect.max.y}} {}

  /// Keeps what lies to the left of a line through `origin`.
  void KeepLeftOf(Vec2 origin, Vec2 direction) {
    const auto side = [&](Vec2 point) {
      // The cross product: positive to the left of the direction, zero on the line.
      return direction.x * (point.y - origin.y) - direction.y * (point.x - origin.x);
    };
    const auto before = points;
    const size_t countBefore = std::exchange(count, 0);
    // One pass can write two points, hence the room for two. A cut adds at most one corner to a
    // convex shape, so two cuts of a rectangle give at most 6.
    for (size_t i = 0; i < countBefore && count + 2 <= points.size(); ++i) {
      const Vec2 from = before[i];
      const Vec2 to = before[(i + 1) % countBefore];
      if (side(from) >= 0) points[count++] = from;
      // The strict test keeps a corner lying on the line from being added twice. With sides of 3
      // and -1, the new point is 3/4 of the way along.
      if (side(from) * side(to) < 0) points[count++] = Lerp(from, to, side(from) / (side(from) - side(to)));
    }
  }

  std::array<Vec2, 8> points;
  size_t count = 4;
};

/// Draws pieces of a sprite, cut down to what the fill shows.
struct Painter {
  void DrawPiece(const Rect& area, const Rect& uv) const {
    const Rect shown = area.Intersection(window);
    if (area.IsEmpty() || shown.IsEmpty()) return;
    if (sweep >= 360) {
      const Rect shownUv = PartOf(uv, FractionOf(area, shown.min), FractionOf(area, shown.max));
      context.batch.Draw(*sprite.texture, shownUv, shown, context.transform, context.color);
      return;
    }
    // A sector is convex only up to half a turn.
    for (float done = 0; done < sweep; done += 180) {
      // A sweep of 270 is drawn as a half turn and then a quarter. The first cut keeps what is
      // left of the starting ray, the second what is right of the ending one. Both go through the
      // centre of the widget, not of the piece, so that nine slices share one sector.
      Polygon polygon(shown);
      polygon.KeepLeftOf(context.rect.Center(), Vec2::AtAngle(startAngle + done));
      polygon.KeepLeftOf(context.rect.Center(), -Vec2::AtAngle(startAngle + std::min(done + 180, sweep)));
      DrawPolygon(polygon, area, uv);
    }
  }

  void DrawPolygon(const Polygon& polygon, const Rect& area, const Rect& uv) const {
    static constexpr uint16_t kFan[] = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6, 0, 6, 7};
    if (polygon.count < 3) return;
    std::array<Vertex, 8> vertices;
    for (size_t i = 0; i < polygon.count; ++i) {
      const Vec2 point = polygon.points[i];
      vertices[i] = {context.transform.Apply(point), uv.min + uv.Size() * FractionOf(area, point), context.color};
    }
    // A fan of n points has n - 2 triangles; the table of indices reaches as far as 8 points.
    context.batch.Triangles(*sprite.texture, {vertices.data(), polygon.count}, {kFan, (polygon.count - 2) * 3});
  }

  void DrawNineSlice(const Rect& area, float scale) const {
    const auto [left, top, right, bottom] = sprite.border;
    const float xs[] = {area.min.x, area.min.x + left * scale, area.max.x - right * scale, area.max.x};
    const float ys[] = {area.min.y, area.min.y + bottom * scale, area.max.y - top * scale, area.max.y};
    // The texture fractions ignore the scale: a border of 20 in a sprite 100 wide always takes 0.2
    // of it, though at a scale of 0.5 it is drawn 10 wide.
    const float us[] = {0, left / sprite.size.x, 1 - right / sprite.size.x, 1};
    const float vs[] = {0, bottom / sprite.size.y, 1 - top / sprite.size.y, 1};
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 3; ++x) {
        DrawPiece({{xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}}, PartOf(sprite.uv, {us[x], vs[y]}, {us[x + 1], vs[y + 1]}));
      }
    }
  }

  const DrawContext& context;
  const Sprite& sprite;
  Rect window;
  /// The sector that shows, in degrees counter-clockwise.
  float startAngle = 90;
  float sweep = 360;
};

/// Where the whole picture goes.
Rect AreaOf(const Rect& rect, Vec2 size, ImageMode mode) {
  if (mode == ImageMode::Stretch || size.x <= 0 || size.y <= 0) return rect;
  const auto [inside, around] = std::minmax({rect.Width() / size.x, rect.Height() / size.y});
  if (mode == ImageMode::KeepAspect && !rect.IsEmpty()) {
    // Scaling both corners shrinks the rectangle towards the origin, which is the pivot. A 100 x
    // 50 picture in a 200 x 200 rectangle gets factors of 1 and 0.5, so a height from -100 to 100
    // becomes -50 to 50.
    const Vec2 shrink = size * inside * Vec2{1 / rect.Width(), 1 / rect.Height()};
    return {rect.min * shrink, rect.max * shrink};
  }
  // The larger ratio covers the rectangle: the same picture becomes 400 x 200 about the centre,
  // and Draw's window cuts off the overhang.
  const Vec2 half = size * (around / 2);
  return {rect.Center() - half, rect.Center() + half};
}

Rect WindowOf(const Rect& area, FillMode mode, float amount) {
  switch (mode) {
    case FillMode::FromLeft:
    case FillMode::Bar:
      return PartOf(area, {0, 0}, {amount, 1});
    case FillMode::FromRight:
      return PartOf(area, {1 - amount, 0}, {1, 1});
    case FillMode::FromBottom:
      return PartOf(area, {0, 0}, {1, amount});
    case FillMode::FromTop:
      return PartOf(area, {0, 1 - amount}, {1, 1});
    default:
      return area;
  }
}

void ReportUnknown(std::string_view property) { Log::Error("an image has no property " + std::string(property)); }

}  // namespace

void Image::SetSprite(const Sprite* sprite) {
  // The shared overload stores its sprite before calling this one, so the pointers match and the
  // sprite stays held.
  if (sprite != _heldSprite.get()) _heldSprite.reset();
  _sprite = sprite;
  _isPlain = false;
}

void Image::SetSprite(std::shared_ptr<const Sprite> sprite) {
  _heldSprite = std::move(sprite);
  SetSprite(_heldSprite.get());
}

float Image::GetFloat(std::string_view property) const {
  if (property == kFillLevel) return _fillLevel;
  if (property == kBrightness) return _brightness;
  ReportUnknown(property);
  return 0;
}

void Image::SetFloat(std::string_view property, float value) {
  if (property == kFillLevel) {
    _fillLevel = value;
  } else if (property == kBrightness) {
    _brightness = value;
  } else {
    ReportUnknown(property);
  }
}

void Image::Draw(const DrawContext& context) {
  const Sprite* sprite = _isPlain ? &Sprite::White() : _sprite;
  if (sprite == nullptr || context.rect.IsEmpty()) return;

  Material material = context.batch.CurrentMaterial();
  // A brightness of 50 gives a phase of 0.5; values outside 0 to 100 are clamped.
  material.fillPhase = Clamp01(_brightness / kWhiteBrightness);
  material.additive = _isAdditive ? 1 : 0;
  context.batch.SetMaterial(material);

  Rect area = AreaOf(context.rect, sprite->size, _mode);
  const Rect whole = area.Intersection(context.rect);
  const Rect level = WindowOf(whole, FillMode::FromBottom, Clamp01(_fillLevel));
  // The fill and the fill level both apply: half from the left at a level of 0.5 shows the lower
  // left quarter.
  Painter painter{context, *sprite, WindowOf(whole, _fillMode, _fillAmount).Intersection(level)};
  if (_fillMode == FillMode::Clockwise || _fillMode == FillMode::CounterClockwise) painter.sweep *= _fillAmount;
  // The sector runs counter-clockwise, so a clockwise fill moves its start back: at 0.25 it spans
  // 0 to 90 degrees, the quarter right of the top.
  if (_fillMode == FillMode::Clockwise) painter.startAngle -= painter.sweep;

  const Vec2 border{sprite->border.left + sprite->border.right, sprite->border.top + sprite->border.bottom};
  if (_mode != ImageMode::Stretch || border == Vec2{}) return painter.DrawPiece(area, sprite->uv);

  // A border that does not fit shrinks on both axes, which keeps corners round.
  float scale = 1;
  if (border.x * scale > area.Width()) scale = area.Width() / border.x;
  // Tests the already reduced scale, so the tighter axis wins.
  if (border.y * scale > area.Height()) scale = area.Height() / border.y;
  // A bar is laid out shorter, which keeps its right border at the moving end. With a width of 200
  // and borders of 40, an amount of 0.5 gives 100; at 0.1 the layout stops at 40 and the window
  // shows 20 of it.
  if (_fillMode == FillMode::Bar) area.max.x = area.min.x + std::max(area.Width() * _fillAmount, border.x * scale);
  painter.DrawNineSlice(area, scale);
}

float Image::ContentWidth() const { return _sprite != nullptr ? _sprite->size.x : 0; }

float Image::ContentHeight(float width) const {
  if (_sprite == nullptr) return 0;
  return _mode == ImageMode::Stretch ? _sprite->size.y : _sprite->size.y * width / _sprite->size.x;
}

}  // namespace raxen
