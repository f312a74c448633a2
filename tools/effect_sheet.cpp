// Plays effects through the engine and lays them out on one picture: a row for each effect, a column for each moment.
//
//     effect-sheet SHEET.png [--width UNITS] [--seconds S] [--centred] EFFECT...
//
// A cell is UNITS wide and the moments span S seconds. Effects stand on the ground, or with --centred in mid-air.

#include <fmt/core.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/particles/particle_effect.h"
#include "engine/platform/clock.h"
#include "engine/platform/input.h"
#include "engine/platform/offscreen_surface.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace raxen {
namespace {

constexpr float kMoments[] = {0.08f, 0.18f, 0.3f, 0.45f, 0.65f, 1};
constexpr Vec2 kCellPixels{320, 220};
constexpr int kFramesPerSecond = 60;

struct Options {
  std::string sheet;
  float width = 14;
  float seconds = 1;
  bool centred = false;
  std::vector<std::string> effects;
};

Options ParseOptions(int count, char** words) {
  Options options{count > 1 ? words[1] : ""};
  for (int i = 2; i < count; ++i) {
    const std::string word = words[i];
    if (word == "--centred") {
      options.centred = true;
    } else if ((word == "--width" || word == "--seconds") && i + 1 < count) {
      (word == "--width" ? options.width : options.seconds) = std::stof(words[++i]);
    } else {
      options.effects.push_back(word);
    }
  }
  if (options.effects.empty()) throw std::runtime_error("give a PNG to write and the names of effects");
  return options;
}

void AddBlock(SceneObject& parent, Rect area, uint32_t rgb, SortingLayer layer) {
  auto& block = parent.CreateChild("Block").AddComponent<SpriteRenderer>(&Sprite::White());
  block.area = area;
  block.SetTint(Color::Rgb(rgb));
  block.SetSorting(layer);
}

/// The effect runs at the speed that brings it to its moment in one second.
void AddCell(const Options& options, const std::string& effect, float moment, Vec2 corner, Vec2 size) {
  const Vec2 anchor = size * Vec2{0.42f, options.centred ? 0.5f : 0.16f};
  SceneObject& cell = SceneObject::Create(effect);
  cell.SetPosition(corner + anchor);
  const Rect whole = Rect{-anchor, size - anchor}.Grown(-size.x / 200);
  AddBlock(cell, whole, 0x6b4478, SortingLayer::Background);
  if (!options.centred) {
    AddBlock(cell, {whole.min, {whole.max.x, 0.45f}}, 0x8a6650, SortingLayer::Background);
    AddBlock(cell, {{-0.7f, 0}, {0.7f, 3.4f}}, 0x8f9abd, SortingLayer::Fighters);
  }
  auto& player = cell.AddComponent<ParticleEffect>(effect);
  player.SetSorting(SortingLayer::Effects);
  player.SetSpeed(moment * options.seconds);
}

void MakeSheet(const Options& options) {
  VirtualClock clock;
  Engine engine(clock);
  const Vec2 grid{static_cast<float>(std::size(kMoments)), static_cast<float>(options.effects.size())};
  const Vec2 cell = kCellPixels * (options.width / kCellPixels.x);
  Screen::SetSize(kCellPixels * grid);
  SceneObject::Create("Camera").AddComponent<Camera>(cell.y * grid.y / 2).Object().SetPosition(cell * grid / 2);

  Vec2 corner{0, cell.y * grid.y};
  for (const std::string& effect : options.effects) {
    corner = {0, corner.y - cell.y};
    for (const float moment : kMoments) {
      AddCell(options, effect, moment, corner, cell);
      corner.x += cell.x;
    }
  }
  for (int frame = 0; frame < kFramesPerSecond; ++frame) {
    clock.Advance(1.0 / kFramesPerSecond);
    engine.Tick();
  }
  OffscreenSurface().SavePng(options.sheet);
}

}  // namespace
}  // namespace raxen

int main(int count, char** words) try {
  raxen::MakeSheet(raxen::ParseOptions(count, words));
} catch (const std::exception& error) {
  fmt::print(stderr, "effect-sheet: {}\n", error.what());
  return 1;
}
