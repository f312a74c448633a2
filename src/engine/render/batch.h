#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/material.h"

namespace raxen {

class Texture;
struct Sprite;

struct Vertex {
  Vec2 position;
  Vec2 uv;
  Color color;
};

/// What one draw call takes: triangles in the device's own terms, and the few textures that they share.
struct DrawCall {
  static constexpr int kMaxTextures = 4;

  struct Point {
    /// From -1 to 1 across the screen.
    float x, y;
    float u, v;
    std::array<uint8_t, 4> color;
    /// The fill colour, and how far to turn toward it.
    std::array<uint8_t, 4> fill;
    float brightness;
    float distanceEdge;
    float distanceSharpness;
    uint8_t textureSlot;
    uint8_t grey;
    uint8_t additive;
    uint8_t unused;
  };

  std::vector<Point> points;
  std::vector<uint16_t> indices;
  std::vector<const Texture*> textures;
  /// From -1 to 1 across the screen.
  Rect clip;
  /// Whether any point asks for a fill, grey, brightness or a distance field.
  bool isShaded = false;
};

/// Where draw calls go: the graphics device, or a recorder.
class DrawTarget {
 public:
  virtual ~DrawTarget() = default;
  virtual void Submit(const DrawCall& call) = 0;
  /// Hears of a texture whose triangles were left out as they cover nothing of the screen, such as at the start of a
  /// growth from nothing. Of those left out as they are transparent it hears nothing: a picture that fades in may
  /// arrive later unseen.
  virtual void Skip(const Texture& /*texture*/) {}
};

/// Gathers coloured, textured triangles, painted in the order they come, into as few draw calls as it can. Only a new
/// clip rectangle, or more textures than one call holds, starts another.
class Batch {
 public:
  explicit Batch(DrawTarget& target);

  /// The rectangle of the callers' coordinates that fills the screen.
  const Rect& View() const { return _view; }
  void SetView(const Rect& view, float rollDegrees = 0);

  /// Holds for everything drawn from now on.
  const Material& CurrentMaterial() const { return _material; }
  void SetMaterial(const Material& material);

  /// Moves everything drawn from now on.
  Vec2 Offset() const { return _offset; }
  void SetOffset(Vec2 offset) { _offset = offset; }

  /// Until the matching PopClip, nothing is painted outside `area` or the clips before it.
  void PushClip(const Rect& area);
  void PopClip();

  /// A sprite at its size in world units, with its pivot on the origin of `placement`.
  void Draw(const Sprite& sprite, const Affine& placement, Color color = {});

  /// A sprite stretched over `area`, which `placement` then maps.
  void Draw(const Sprite& sprite, const Rect& area, const Affine& placement, Color color = {});

  /// The same for any region of a texture; `uv` holds the coordinates at the area's min and max corner.
  void Draw(const Texture& texture, const Rect& uv, const Rect& area, const Affine& placement, Color color = {});

  /// Four corners in order around the edge.
  void Quad(const Texture& texture, const std::array<Vertex, 4>& corners);
  void Triangles(const Texture& texture, std::span<const Vertex> vertices, std::span<const uint16_t> indices);
  void Line(Vec2 from, Vec2 to, float width, Color color);

  /// Sends what has been gathered.
  void Flush();

  /// How many calls have been sent so far.
  int DrawCallCount() const { return _drawCallCount; }

 private:
  /// Makes room in the pending call, and returns the texture's slot in it.
  uint8_t Prepare(const Texture& texture, size_t vertexCount, bool large);

  DrawTarget& _target;
  DrawCall _call;
  bool _callIsLarge = false;
  Rect _view;
  Affine _toScreen;
  Vec2 _offset;
  Material _material;
  /// What the material gives every point.
  DrawCall::Point _stamp{};
  std::vector<Rect> _clips;
  int _drawCallCount = 0;
};

}  // namespace raxen
