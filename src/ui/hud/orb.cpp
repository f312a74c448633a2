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
    DrawWave(context, static_cast<float>(std::fmod(now * -0.4, 1)), Lerp(0.4f, 1.0f, brightness));
    DrawWave(context, static_cast<float>(std::fmod(now * 0.55, 1)), brightness);
  }

 private:
  static constexpr int kColumns = 20;
  static constexpr float kWaveHeight = 0.03f;
  static constexpr float kWavesAcross = 1.2f;

  void DrawWave(const DrawContext& context, float phase, float whiteness) const {
    const float level = Clamp01(GetFloat(kFillLevel));
    // The surface calms towards both ends, so that full and empty are unmistakable.
    const float height = std::min({kWaveHeight, level, 1 - level});

    std::array<Vertex, 2 * (kColumns + 1)> vertices;
    std::array<uint16_t, 6 * kColumns> indices;
    const auto vertexAt = [&](Vec2 point) {
      const Vec2 position = context.rect.min + context.rect.Size() * point;
      return Vertex{context.transform.Apply(position), GetSprite()->UvAt(point), context.color};
    };
    for (int column = 0; column <= kColumns; ++column) {
      const float x = static_cast<float>(column) / kColumns;
      const float surface = level + height * std::sin(2 * std::numbers::pi_v<float> * (x * kWavesAcross + phase));
      vertices[2 * column] = vertexAt({x, 0});
      vertices[2 * column + 1] = vertexAt({x, surface});
    }
    for (size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<uint16_t>(i / 3 + i % 3);  // A strip.

    Material material = context.batch.CurrentMaterial();
    material.fillPhase = whiteness;
    material.additive = 0;
    context.batch.SetMaterial(material);
    context.batch.Triangles(*GetSprite()->texture, vertices, indices);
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
