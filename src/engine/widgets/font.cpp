/*
 * Loads fonts by name, keeping each result for later calls, and finds a glyph by trying a face's
 * typefaces in the order the JSON lists them.
 */
#include "engine/widgets/font.h"

#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/per_run.h"
#include "engine/platform/resources.h"
#include "engine/widgets/rich_text.h"
#include "engine/widgets/typeface.h"

namespace raxen {
namespace {

struct LoadedFonts {
  std::map<std::string, std::optional<Font>, std::less<>> byName;
};

}  // namespace

const Font* Font::Load(std::string_view name) {
  auto& fonts = PerRun<LoadedFonts>().byName;
  auto entry = fonts.find(name);
  if (entry == fonts.end()) {
    // The empty entry is stored before reading, so a font that fails to load stays null and is not
    // read again. Map nodes do not move, so returned pointers survive later loads.
    entry = fonts.emplace(name, std::nullopt).first;
    // "Font/Default" gives "Font/"; a name without a slash gives an empty folder, since npos + 1
    // wraps to 0.
    const std::string folder(name.substr(0, name.rfind('/') + 1));
    Resources::ReadJson(entry->first + ".json", [&](const nlohmann::json& json) {
      Font font;
      font._faces = {ReadFace(json.at("body"), folder), ReadFace(json.at("title"), folder),
                     ReadFace(json.at("unit"), folder)};
      entry->second = std::move(font);
    });
  }
  return entry->second ? &*entry->second : nullptr;
}

const Font* Font::Default() { return Load("Font/Default"); }

const Glyph* Font::Find(Face face, char32_t code) const {
  for (const auto& [typeface, omitted] : _faces[static_cast<size_t>(face)]) {
    if (omitted.find(code) != std::u32string::npos) continue;
    if (const Glyph* glyph = typeface->Find(code)) return glyph;
  }
  // The test on the question mark itself ends the recursion.
  return code != U'?' ? Find(face, U'?') : nullptr;
}

std::vector<Font::Source> Font::ReadFace(const nlohmann::json& files, const std::string& folder) {
  std::vector<Source> sources;
  for (const auto& entry : files) {
    Source source{Typeface::Open(folder + entry.at("file").get<std::string>())};
    const std::string omit = entry.value("omit", "");
    for (std::string_view rest = omit; !rest.empty();) source.omitted += TakeCharacter(rest);
    if (source.typeface != nullptr) sources.push_back(std::move(source));
  }
  return sources;
}

}  // namespace raxen
