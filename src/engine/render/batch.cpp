/*
 * Gathers triangles into one pending draw call and submits it when the clip changes, when a
 * texture or more vertices do not fit, or when the caller asks. Sprites, quads and lines all end
 * in Triangles, which drops what cannot be seen, maps positions to the screen and copies the
 * material's stamp into each point. View, offset and material are thus already in the points, and
 * changing them needs no flush. Whatever was gathered last stays pending until Flush is called.
 */
#include "engine/render/batch.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace raxen {
namespace {

constexpr Rect kWholeScreen{{-1, -1}, {1, 1}};
// Indices have 16 bits: with at most 65535 points in a call, the highest index is 65534.
constexpr size_t kMaxPoints = std::numeric_limits<uint16_t>::max();

/// A picture that covers more of the screen than this shares its call with no other texture: the extra call costs less
/// than choosing between textures for each of its pixels.
constexpr float kLargeShareOfScreen = 0.1f;

// Adding a half rounds to the nearest step: 0.5 gives 127.5, then 128.
uint8_t ToByte(float channel) { return static_cast<uint8_t>(Clamp01(channel) * 255 + 0.5f); }

}  // namespace

Batch::Batch(DrawTarget& target) : _target(target) {
  _call.clip = kWholeScreen;
  SetView(kWholeScreen);
  SetMaterial({});
}

void Batch::SetView(const Rect& view, float rollDegrees) {
  _view = view;
  // The inverse takes the view's centre to 0 and its edges to -1 and 1. Without roll, in a view
  // from 0 to 200, x = 150 becomes 0.5.
  _toScreen = Affine::From(view.Center(), rollDegrees, view.Size() / 2).Inverse();
}

void Batch::SetMaterial(const Material& material) {
  _material = material;
  const Color& fill = material.fillColor;
  // The fourth byte is the strength of the fill. At phase 0 it is 0, so the fill alone does not
  // make a call shaded.
  _stamp.fill = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(Clamp01(material.fillPhase) * fill.a)};
  _stamp.brightness = material.brightness;
  _stamp.distanceEdge = material.distanceEdge;
  _stamp.distanceSharpness = material.distanceSharpness;
  _stamp.grey = ToByte(material.grey);
  _stamp.additive = ToByte(material.additive);
}

void Batch::PushClip(const Rect& area) {
  // A call carries a single clip, so what is pending must leave with the old one before it
  // changes.
  Flush();
  _clips.push_back(_call.clip);
  _call.clip = _call.clip.Intersection(_toScreen.Bounds(area));
}

void Batch::PopClip() {
  if (_clips.empty()) return;
  Flush();
  _call.clip = _clips.back();
  _clips.pop_back();
}

void Batch::Draw(const Sprite& sprite, const Affine& placement, Color color) {
  Draw(*sprite.texture, sprite.uv, sprite.Bounds(), placement, color);
}

void Batch::Draw(const Sprite& sprite, const Rect& area, const Affine& placement, Color color) {
  Draw(*sprite.texture, sprite.uv, area, placement, color);
}

void Batch::Draw(const Texture& texture, const Rect& uv, const Rect& area, const Affine& placement, Color color) {
  if (color.a <= 0) return;
  Quad(texture, {{{placement.Apply(area.min), uv.min, color},
                  {placement.Apply({area.max.x, area.min.y}), {uv.max.x, uv.min.y}, color},
                  {placement.Apply(area.max), uv.max, color},
                  {placement.Apply({area.min.x, area.max.y}), {uv.min.x, uv.max.y}, color}}});
}

void Batch::Quad(const Texture& texture, const std::array<Vertex, 4>& corners) {
  static constexpr uint16_t kTwoTriangles[] = {0, 1, 2, 0, 2, 3};
  Triangles(texture, corners, kTwoTriangles);
}

void Batch::Triangles(const Texture& texture, std::span<const Vertex> vertices, std::span<const uint16_t> indices) {
  if (vertices.empty() || _material.fade <= 0) return;
  // The offset is added in the callers' coordinates, before the view's mapping. PushClip maps its
  // area without it, so clips do not move with the offset.
  const Affine toScreen = _toScreen * Affine{.origin = _offset};

  Rect bounds{vertices[0].position, vertices[0].position};
  for (const Vertex& vertex : vertices) {
    bounds.min = {std::min(bounds.min.x, vertex.position.x), std::min(bounds.min.y, vertex.position.y)};
    bounds.max = {std::max(bounds.max.x, vertex.position.x), std::max(bounds.max.y, vertex.position.y)};
  }
  const Rect seen = toScreen.Bounds(bounds).Intersection(_call.clip);
  // Returning before Prepare keeps an unseen texture from taking a slot or forcing a flush.
  if (seen.IsEmpty()) return _target.Skip(texture);
  // The whole screen measures 2 by 2. A visible part of 1 by 0.5 is 0.5 / 4 = 0.125 of it, which
  // counts as large.
  const float share = seen.Width() * seen.Height() / (kWholeScreen.Width() * kWholeScreen.Height());

  const float fade = _material.fade * texture.Appearance();
  DrawCall::Point point = _stamp;
  // Has to come before isShaded and first are touched: Prepare may flush, which clears the flag
  // and empties the points.
  point.textureSlot = Prepare(texture, vertices.size(), share > kLargeShareOfScreen);
  _call.isShaded |= point.fill[3] != 0 || point.grey != 0 || point.brightness != 1 || point.distanceEdge > 0;
  const size_t first = _call.points.size();
  // Indices count from the caller's first vertex. With 8 points already held, 0, 1, 2 become 8, 9,
  // 10.
  for (const uint16_t index : indices) _call.indices.push_back(first + index);
  for (const auto& [position, uv, color] : vertices) {
    const Vec2 onScreen = toScreen.Apply(position);
    point.x = onScreen.x;
    point.y = onScreen.y;
    point.u = uv.x;
    point.v = uv.y;
    point.color = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a * fade)};
    _call.points.push_back(point);
  }
}

void Batch::Line(Vec2 from, Vec2 to, float width, Color color) {
  const Vec2 along = to - from;
  const float length = along.Length();
  if (length <= 0) return;
  // The direction turned by a right angle and scaled to the width: from (0, 0) to (10, 0) at width
  // 2 it is (0, 2).
  const Vec2 across = Vec2{-along.y, along.x} * (width / length);
  Draw(Sprite::White(), {along, across, (from + to) / 2}, color);
}

uint8_t Batch::Prepare(const Texture& texture, size_t vertexCount, bool large) {
  auto& textures = _call.textures;
  const size_t needed = textures.size() + (std::ranges::find(textures, &texture) == textures.end() ? 1 : 0);
  // One large picture limits the whole call to its texture, whether it is already pending or just
  // arriving. Small pictures with that same texture may still join.
  const size_t allowed = large || _callIsLarge ? 1 : DrawCall::kMaxTextures;
  if (needed > allowed || _call.points.size() + vertexCount > kMaxPoints) Flush();

  // Set only after the possible flush, which resets the flag. The slot is looked up afresh for the
  // same reason, as the list may now be empty.
  _callIsLarge |= large;
  const size_t slot = std::ranges::find(textures, &texture) - textures.begin();
  if (slot == textures.size()) textures.push_back(&texture);
  return slot;
}

void Batch::Flush() {
  if (!_call.indices.empty()) {
    _target.Submit(_call);
    ++_drawCallCount;
  }
  // The clip is left alone, since it still holds for the next call. Clearing the vectors keeps
  // their capacity for reuse.
  _call.points.clear();
  _call.indices.clear();
  _call.textures.clear();
  _call.isShaded = false;
  _callIsLarge = false;
}

}  // namespace raxen
