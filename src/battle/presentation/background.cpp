/*
 * Reads a scenery file into a BackgroundSet and paints it in world space. Sky draws the colour
 * stops, and a Background draws one layer. Refresh turns the distance travelled into a scroll,
 * using the speed and width that SetTexture stored, and Draw derives from that scroll which copies
 * of the picture the view needs.
 */
#include "battle/presentation/background.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/keys.h"
#include "engine/core/numeric.h"
#include "engine/platform/resources.h"
#include "engine/render/batch.h"
#include "engine/render/sprite.h"
#include "framework/format.h"

namespace raxen {

namespace {

/// Scenery is drawn this far beyond the view, for a shake that rolls it.
constexpr float kViewMargin = 1;

BackgroundSet::Layer ReadLayer(const nlohmann::json& json) {
  BackgroundSet::Layer layer;
  // A null entry keeps the default layer, whose empty texture makes SetTexture hide it.
  if (json.is_null()) return layer;
  RequireOnlyMembers(json, {"texture", "speed", "bottom", "width", "x", "repeat", "fillBelow"});
  layer.texture = json.at("texture");
  layer.speed = json.at("speed");
  layer.bottom = json.at("bottom");
  layer.width = json.at("width");
  layer.x = json.value("x", 0.0f);
  layer.repeat = json.value("repeat", true);
  if (json.contains("fillBelow")) layer.fillBelow = ReadColor(json["fillBelow"]);
  // Refresh and Draw divide by the width. The negated test rejects NaN too.
  if (!(layer.width >= 1)) throw std::invalid_argument(layer.texture + " is less than a unit wide");
  return layer;
}

}  // namespace

BackgroundSet BackgroundSet::Load(std::string_view name) {
  BackgroundSet set;
  Resources::ReadJson(Format("presets/backgrounds/{0}.json", name), [&set](const nlohmann::json& json) {
    RequireOnlyMembers(json, {"sky", "layers"});
    for (const auto& stop : json.at("sky")) set.sky.push_back({stop.at(0), ReadColor(stop.at(1))});
    // A short list is aligned to the end: three layers fill slots 2, 3 and 4. With more than five
    // the unsigned index wraps, and at() throws.
    const auto& layers = json.at("layers");
    // The ground is always the fifth, however few lie behind it.
    for (size_t i = 0; i < layers.size(); ++i) set.layers.at(kLayerCount - layers.size() + i) = ReadLayer(layers[i]);
  });
  return set;
}

void Sky::Draw(Batch& batch) {
  if (_stops.empty()) return;
  const Rect view = batch.View().Grown(kViewMargin);
  const Sprite& white = Sprite::White();
  const Vec2 uv = white.UvAt({0.5f, 0.5f});

  // The end colours are stretched to the view's edges. With stops at 0 and 10 and a view from -3
  // to 12, the bands are -3 to 0 flat, 0 to 10 blended and 10 to 12 flat.
  BackgroundSet::SkyStop below{std::min(view.min.y, _stops.front().height), _stops.front().color};
  const auto bandUpTo = [&](BackgroundSet::SkyStop above) {
    batch.Quad(*white.texture, {{{{view.min.x, below.height}, uv, below.color},
                                 {{view.max.x, below.height}, uv, below.color},
                                 {{view.max.x, above.height}, uv, above.color},
                                 {{view.min.x, above.height}, uv, above.color}}});
    below = above;
  };
  for (const auto& stop : _stops) bandUpTo(stop);
  if (view.max.y > below.height) bandUpTo({view.max.y, below.color});
}

void Background::SetTexture(const BackgroundSet::Layer& layer) {
  _layer = layer;
  _picture = layer.texture.empty() ? nullptr : Sprite::Load(layer.texture);
  Object().SetActive(_picture != nullptr);
  Reset();
}

void Background::Refresh(double distance, float totalSpeed) {
  // In double up to here: the distance grows for as long as the stage lasts.
  const double scroll = distance * _layer.speed * totalSpeed;
  // Whole widths make no visible difference to a repeated picture, so they are dropped before
  // narrowing to float: 50 at a width of 19.2 becomes 11.6.
  _scroll = static_cast<float>(_layer.repeat ? std::fmod(scroll, _layer.width) : scroll);
}

void Background::Draw(Batch& batch) {
  if (_picture == nullptr) return;
  const Affine placement = Object().LocalToWorld();
  const Rect view = placement.Inverse().Bounds(batch.View().Grown(kViewMargin));
  const float width = _layer.width;
  const float top = _layer.bottom + width * _picture->size.y / _picture->size.x;

  if (_layer.fillBelow && view.min.y < _layer.bottom) {
    // It reaches a little under the picture, so that no crack shows between them.
    batch.Draw(Sprite::White(), {view.min, {view.max.x, _layer.bottom + 0.05f}}, placement, *_layer.fillBelow);
  }

  // The left edge of copy 0. With x 0, width 19.2 and scroll 11.6 it is -21.2, so a view from
  // -10.6 to 10.6 needs copies 0 and 1.
  const float origin = _layer.x - _scroll - width / 2;
  const int first = _layer.repeat ? Saturate<int>(std::floor((view.min.x - origin) / width)) : 0;
  const int last = _layer.repeat ? Saturate<int>(std::floor((view.max.x - origin) / width)) : 0;
  // Neighbours share one computed edge, so rounding opens no seam between them.
  const auto edgeOf = [&](int tile) { return origin + width * static_cast<float>(tile); };
  for (int tile = first; tile <= last; ++tile) {
    batch.Draw(*_picture, {{edgeOf(tile), _layer.bottom}, {edgeOf(tile + 1), top}}, placement, Tint());
  }
}

void SpriteBackground::Rotate(float angle, float time) {
  _rotation.Kill();
  _rotation = Tween::Rotate(Object(), angle, time);
}

}  // namespace raxen
