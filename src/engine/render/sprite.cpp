/*
 * Finds sprites by name and keeps them for the run. Names of the form "atlas/name" go through
 * TryFind, which reads an atlas's whole index on the first request and then answers from a map.
 * Load reads a single picture with a texture of its own and remembers it only weakly, so it is
 * read again once its last holder has let go. Sprites on the same atlas page share one texture.
 */
#include "engine/render/sprite.h"

#include <fmt/core.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <vector>

#include "engine/core/keys.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/platform/resources.h"
#include "engine/render/texture.h"

namespace raxen {
namespace {

using nlohmann::json;

struct Library {
  // TryFind hands out pointers into this map. A std::map never moves its entries, so they stay
  // good while further atlases are added.
  std::map<std::string, Sprite, std::less<>> sprites;
  std::set<std::string, std::less<>> atlasesRead;
  std::set<std::string, std::less<>> reportedMissing;
  std::map<std::string, std::weak_ptr<const Sprite>, std::less<>> standAlone;
  Sprite white;
};

/// An atlas page holds figures and icons, which are drawn at many sizes; a stand-alone picture fills a screen or a
/// layer of one.
std::shared_ptr<const Texture> ReadTexture(const json& description, bool isAtlasPage) {
  const std::string wrap = description.value("wrap", "");
  const json& pixels = description.at("pixels");
  // "x", "y" and "xy" wrap the texture across, down and both ways.
  return std::make_shared<Texture>(
      description.at("file").get<std::string>(), pixels.at(0).get<int>(), pixels.at(1).get<int>(),
      Texture::Sampling{.wrapX = wrap.starts_with('x'), .wrapY = wrap.ends_with('y'), .hasSmallerLevels = isAtlasPage});
}

Sprite ReadSprite(std::string name, std::shared_ptr<const Texture> texture, const json& metrics) {
  const json& border = metrics.at("border");
  return {.name = std::move(name),
          .texture = std::move(texture),
          .size = ReadVec2(metrics.at("size")),
          .pivot = ReadVec2(metrics.at("pivot")),
          .pixelsPerUnit = metrics.at("ppu"),
          .border = {border.at(0), border.at(1), border.at(2), border.at(3)}};
}

void ReadAtlas(std::string_view atlas, Library& library) {
  const std::string file = fmt::format("sprites/{}.json", atlas);
  if (!Resources::Exists(file)) return;
  Resources::ReadJson(file, [&](const json& index) {
    std::vector<std::shared_ptr<const Texture>> pages;
    for (const json& page : index.at("pages")) pages.push_back(ReadTexture(page, true));
    for (const auto& [name, entry] : index.at("sprites").items()) {
      Sprite sprite = ReadSprite(fmt::format("{}/{}", atlas, name), pages.at(entry.at("page")), entry);
      const auto [x, y, width, height] = entry.at("rect").get<std::array<float, 4>>();
      const Vec2 texel{1.0f / sprite.texture->Width(), 1.0f / sprite.texture->Height()};
      // The rectangle counts y from the page's top, so the lower left corner has the larger v. On
      // a page of 256 by 128, a rectangle at 64, 0 of 32 by 16 gives min (0.25, 0.125) and max
      // (0.375, 0).
      sprite.uv = {Vec2{x, y + height} * texel, Vec2{x + width, y} * texel};
      library.sprites.emplace(sprite.name, sprite);
    }
  });
}

}  // namespace

const Sprite* Sprite::TryFind(std::string_view name) {
  Library& library = PerRun<Library>();
  // A name without a slash is taken whole as the atlas name.
  const std::string_view atlas = name.substr(0, name.find('/'));
  if (!library.atlasesRead.contains(atlas)) {
    // Noted before the reading, so that an atlas without a file is looked for only once.
    library.atlasesRead.emplace(atlas);
    ReadAtlas(atlas, library);
  }
  const auto found = library.sprites.find(name);
  return found != library.sprites.end() ? &found->second : nullptr;
}

const Sprite* Sprite::Find(std::string_view name) {
  const Sprite* sprite = TryFind(name);
  if (sprite == nullptr && PerRun<Library>().reportedMissing.emplace(name).second) {
    Log::Error(fmt::format("There is no sprite named \"{}\".", name));
  }
  return sprite;
}

std::shared_ptr<const Sprite> Sprite::Load(std::string_view name) {
  std::weak_ptr<const Sprite>& known = PerRun<Library>().standAlone[std::string(name)];
  std::shared_ptr<const Sprite> sprite = known.lock();
  if (sprite) return sprite;
  Resources::ReadJson(fmt::format("textures/{}.json", name), [&](const json& description) {
    sprite = std::make_shared<Sprite>(ReadSprite(std::string(name), ReadTexture(description, false), description));
  });
  known = sprite;
  return sprite;
}

const Sprite& Sprite::White() {
  Sprite& white = PerRun<Library>().white;
  if (!white.texture) {
    constexpr uint8_t kOpaque[] = {255};
    auto texture = std::make_shared<Texture>(1, 1);
    texture->Update(0, 0, 1, 1, kOpaque);
    // 100 units at the default 100 to the world unit make a square of one world unit.
    white = {.name = "white", .texture = std::move(texture), .size = {100, 100}};
  }
  return white;
}

}  // namespace raxen
