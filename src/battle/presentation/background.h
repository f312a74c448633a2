#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

namespace raxen {

/// The scenery of one area or arena, as docs/backgrounds.md describes it. It names its pictures and holds none.
struct BackgroundSet {
  static constexpr int kLayerCount = 5;

  struct SkyStop {
    float height;
    Color color;
  };

  struct Layer {
    std::string texture;  ///< Empty for a layer that is not drawn.
    float speed = 1;
    float bottom = 0;
    float width = 19.2f;
    float x = 0;
    bool repeat = true;
    std::optional<Color> fillBelow;
  };

  /// A missing or malformed file is logged, and gives an empty set.
  static BackgroundSet Load(std::string_view name);

  std::vector<SkyStop> sky;
  std::array<Layer, kLayerCount> layers;
};

/// A gradient by world height that fills the view.
class Sky final : public Renderer {
 public:
  void SetStops(std::vector<BackgroundSet::SkyStop> stops) { _stops = std::move(stops); }

 private:
  void Draw(Batch& batch) override;

  std::vector<BackgroundSet::SkyStop> _stops;
};

/// One layer of the scenery: a picture repeated across the view, however wide that is.
class Background final : public Renderer {
 public:
  /// Lets the previous picture go, and starts unscrolled. A layer with no picture is hidden.
  void SetTexture(const BackgroundSet::Layer& layer);
  void Reset() { _scroll = 0; }

  /// Scrolls for a view that has come `distance` units since the battle began.
  void Refresh(double distance, float totalSpeed);

  /// The share of that distance by which this layer falls behind.
  float Speed() const { return _layer.speed; }
  float Scroll() const { return _scroll; }

  static bool ValidateSortingLayer(std::string_view name) { return ParseSortingLayer(name).has_value(); }

 private:
  void Draw(Batch& batch) override;

  BackgroundSet::Layer _layer;
  std::shared_ptr<const Sprite> _picture;
  float _scroll = 0;
};

/// A piece of scenery that is one sprite, and can be turned.
class SpriteBackground final : public SpriteRenderer {
 public:
  void Rotate(float angle, float time);

  float Speed = 1;

 private:
  Tween _rotation;
};

}  // namespace raxen
