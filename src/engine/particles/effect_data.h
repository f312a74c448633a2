#pragma once

#include <string_view>
#include <vector>

#include "engine/core/keys.h"
#include "engine/render/renderer.h"

namespace raxen {

struct Sprite;

/// A number that each particle draws for itself.
struct ValueRange {
  float min = 0;
  float max = 0;
};

/// One stream of like particles. docs/effects.md explains the members.
struct EmitterData {
  enum class Frames { Random, OverLife, Cycle };

  /// When the particle with this number, counted over all loops, is born.
  double BirthOf(int64_t number) const { return delay + static_cast<double>(number) * duration / count; }

  std::vector<const Sprite*> sprites;
  Frames frames = Frames::Random;
  float framesPerSecond = 0;

  float delay = 0;
  float duration = 0;
  int count = 1;
  bool loop = false;
  ValueRange life{1, 1};

  Vec2 position;
  Vec2 area;
  Vec2 travel;
  ValueRange radius;
  ValueRange direction{0, 360};
  bool even = false;
  ValueRange speed;
  float drag = 0;
  float gravity = 0;
  float orbit = 0;
  float sway = 0;
  float flatten = 1;
  Keys<float> x, y;
  bool trail = false;

  ValueRange size{1, 1};
  float growth = 1;
  Keys<float> scale, scaleX, scaleY;
  ValueRange rotation;
  ValueRange spin;
  Keys<float> turn;
  bool align = false;
  float stretch = 0;
  float squash = 1;

  Keys<Color> color;
  std::vector<Color> palette;
  Keys<float> alpha;
  float additive = 0;
  bool behind = false;
};

/// The contents of one file of assets/effects/.
struct EffectData {
  /// Read once for the run. A missing or malformed file is logged and gives an effect with no emitters.
  static const EffectData& Find(std::string_view name);

  std::vector<EmitterData> emitters;
  SortingLayer layer = SortingLayer::Effects;
  bool unscaled = false;

  /// Until the last particle has died; infinite when an emitter loops.
  float duration = 0;
  float longestLife = 0;
  /// The longest life of the particles that are left behind; 0 when there are none.
  float trailLife = 0;
  bool hasRear = false;
};

}  // namespace raxen
