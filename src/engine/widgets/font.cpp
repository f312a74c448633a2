#include "engine/widgets/font.h"

#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/per_run.h"
#include "engine/platform/resources.h"
#include "engine/widgets/typeface.h"

namespace raxen {
namespace {

/// In the order of Face.
constexpr const char* kFaceNames[] = {"body", "title"};

struct LoadedFonts {
  std::map<std::string, std::optional<Font>, std::less<>> byName;
};

}  // namespace

const Font* Font::Load(std::string_view name) {
  auto& fonts = PerRun<LoadedFonts>().byName;
  auto entry = fonts.find(name);
  if (entry == fonts.end()) {
    entry = fonts.emplace(name, std::nullopt).first;
    const std::string folder(name.substr(0, name.rfind('/') + 1));
    Resources::ReadJson(entry->first + ".json", [&](const nlohmann::json& json) {
      Font font;
      for (size_t face = 0; face < font._faces.size(); ++face) {
        for (const auto& file : json.at(kFaceNames[face])) {
          if (Typeface* typeface = Typeface::Open(folder + file.get<std::string>()))
            font._faces[face].push_back(typeface);
        }
      }
      entry->second = std::move(font);
    });
  }
  return entry->second ? &*entry->second : nullptr;
}

const Font* Font::Default() { return Load("Font/Default"); }

const Glyph* Font::Find(Face face, char32_t code) const {
  for (Typeface* typeface : _faces[static_cast<size_t>(face)]) {
    if (const Glyph* glyph = typeface->Find(code)) return glyph;
  }
  return code != U'?' ? Find(face, U'?') : nullptr;
}

}  // namespace raxen
