/*
 * Builds the layers of an orb and draws the liquid inside it. At each draw the liquid takes two
 * wave phases from the clock and lays its sprite down once per phase, as a solid body topped by a
 * thin fringe. The builders append to the orb they are given, so the order of their calls decides
 * what lies over what.
 */
#include "ui/hud/orb.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/platform/time.h"
#include "engine/render/batch.h"
#include "engine/render/sprite.h"
#include "ui/kit/kit.h"

namespace raxen {

namespace {

/// The liquid ends just under the rim.
constexpr float kRimWidth = 15;

/// Shows its sprite up to the fill level, where two waves cross. They are worked out from the clock when drawn.
class Liquid final : public Image {
 public:
  using Image::Image;

  void Draw(const DrawContext& context) override {
    if (GetSprite() == nullptr || GetFloat(kFillLevel) <= 0) return;
    const double now = Time::UnscaledNow();
    const float brightness = Clamp01(GetFloat(kBrightness) / 100);
    // The phase is wrapped in double before the cast, as a large clock value in float would lose
    // the fine steps and the wave would jerk. At 3 seconds this one is fmod(-1.2, 1) = -0.2. The
    // opposite signs make the two waves run against each other.
    DrawWave(context, static_cast<float>(std::fmod(now * -0.4, 1)), Lerp(0.4f, 1.0f, brightness));
    DrawWave(context, static_cast<float>(std::fmod(now * 0.55, 1)), brightness);
  }

 private:
  static constexpr int kColumns = 20;
  static constexpr float kWaveHeight = 0.03f;
  static constexpr float kWavesAcross = 1.2f;
  /// Fades out above the surface, which would be jagged otherwise.
  static constexpr float kFringe = 0.01f;

  void DrawWave(const DrawContext& context, float phase, float whiteness) const {
    const float level = Clamp01(GetFloat(kFillLevel));
    // The surface calms towards both ends, so that full and empty are unmistakable.
    const float height = std::min({kWaveHeight, level, 1 - level});

    // Changes a copy of the batch's material, so its other settings stay as they are.
    Material material = context.batch.CurrentMaterial();
    material.fillPhase = whiteness;
    material.additive = 0;
    context.batch.SetMaterial(material);

    const auto vertexAt = [&](float x, float y, float alpha) {
      // Near a full orb the fringe would reach up to 1.01, so the cap keeps it inside the
      // rectangle and the sprite.
      const Vec2 point{x, std::min(y, 1.0f)};
      return Vertex{context.transform.Apply(context.rect.min + context.rect.Size() * point), GetSprite()->UvAt(point),
                    context.color.WithAlpha(context.color.a * alpha)};
    };
    std::array<Vertex, 2 * (kColumns + 1)> body;
    std::array<Vertex, 2 * (kColumns + 1)> fringe;
    for (int column = 0; column <= kColumns; ++column) {
      const float x = static_cast<float>(column) / kColumns;
      const float surface = level + height * std::sin(2 * std::numbers::pi_v<float> * (x * kWavesAcross + phase));
      body[2 * column] = vertexAt(x, 0, 1);
      // Body and fringe share this vertex, so no gap can open between them.
      body[2 * column + 1] = fringe[2 * column] = vertexAt(x, surface, 1);
      fringe[2 * column + 1] = vertexAt(x, surface + kFringe, 0);
    }
    std::array<uint16_t, 6 * kColumns> strip;
    // Yields 0 1 2, 1 2 3, 2 3 4 and so on, each triangle reusing two vertices of the one before.
    // The last index is 119 / 3 + 119 % 3 = 41, the last of the 42 vertices.
    for (size_t i = 0; i < strip.size(); ++i) strip[i] = static_cast<uint16_t>(i / 3 + i % 3);
    context.batch.Triangles(*GetSprite()->texture, body, strip);
    context.batch.Triangles(*GetSprite()->texture, fringe, strip);
  }
};

}  // namespace

void AddOrbBowl(kit::Node orb) { orb.Icon("hud/orb_bowl").Fill(kRimWidth); }

void AddOrbLiquid(kit::Node orb, std::string_view sprite, kit::Field<Image> field) {
  const kit::Node liquid = orb.Box("Liquid").Fill(kRimWidth).With<Liquid>(Sprite::Find(sprite)).Bind(field);
  liquid.Object().GetComponent<Image>()->SetFloat(Image::kFillLevel, 0);
}

void AddOrbGlass(kit::Node orb, std::string_view emblem, float emblemSize) {
  orb.Icon(emblem, emblemSize).At(anchor::kCenter);
  orb.Icon("hud/orb_glass").Fill();
}

}  // namespace raxen
