/*
 * Opens font files through SDL_ttf and gives the measures of their glyphs, converted from pixels
 * at one raster size to ems, and their coverage as pictures. Open keeps one entry for each asset,
 * Find measures a character on the first request and remembers the answer, a missing one included,
 * and Rasterise renders its picture anew on each call.
 */
#include "engine/widgets/typeface.h"

#include <SDL_ttf.h>
#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/platform/resources.h"

namespace raxen {
namespace {

// A null entry marks an asset that failed to open, so it is not tried again.
struct OpenTypefaces {
  std::map<std::string, std::unique_ptr<Typeface>> byAsset;
};

float ToEms(int pixels) { return static_cast<float>(pixels) / Typeface::kRasterSize; }

bool IsSpace(char32_t code) { return code == U' ' || code == U'\u00A0' || code == U'\u3000'; }

ByteImage CutToInk(const SDL_Surface& surface) {
  const auto rowAt = [&](int y) { return static_cast<const uint8_t*>(surface.pixels) + y * surface.pitch; };
  int left = surface.w, right = 0, top = surface.h, bottom = 0;
  for (int y = 0; y < surface.h; ++y) {
    const uint8_t* row = rowAt(y);
    for (int x = 0; x < surface.w; ++x) {
      if (row[x] == 0) continue;
      left = std::min(left, x);
      // The right and bottom edges lie one past the ink: columns 3 to 7 give 3 and 8, a width of
      // 5.
      right = std::max(right, x + 1);
      top = std::min(top, y);
      bottom = y + 1;
    }
  }
  if (left >= right) return {};
  ByteImage image{right - left, bottom - top};
  for (int y = top; y < bottom; ++y) image.pixels.insert(image.pixels.end(), rowAt(y) + left, rowAt(y) + right);
  return image;
}

}  // namespace

/// The font library counts its users, so each file starts and ends it for itself.
struct Typeface::File {
  explicit File(const std::string& path) {
    TTF_Init();
    font = TTF_OpenFont(path.c_str(), kRasterSize);
    // Hinting would bend the outlines to the pixel grid of this one size.
    if (font != nullptr) TTF_SetFontHinting(font, TTF_HINTING_NONE);
  }
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File() {
    // The font has to close before the library may shut down.
    if (font != nullptr) TTF_CloseFont(font);
    TTF_Quit();
  }

  TTF_Font* font;
};

Typeface* Typeface::Open(const std::string& asset) {
  const auto [entry, isNew] = PerRun<OpenTypefaces>().byAsset.try_emplace(asset);
  if (isNew) {
    auto file = std::make_unique<File>(Resources::AssetPath(asset));
    if (file->font != nullptr) {
      entry->second.reset(new Typeface(std::move(file)));
    } else {
      Log::Error(fmt::format("{}: {}", asset, TTF_GetError()));
    }
  }
  return entry->second.get();
}

Typeface::Typeface(std::unique_ptr<File> file) : _file(std::move(file)) {
  int bottom = 0, top = 0;
  // A capital that reaches from 0 to 100 pixels has its middle at 50 / 144, about 0.35 em.
  TTF_GlyphMetrics32(_file->font, 'H', nullptr, nullptr, &bottom, &top, nullptr);
  _capitalMiddle = ToEms(bottom + top) / 2;
}

Typeface::~Typeface() = default;

const Glyph* Typeface::Find(char32_t code) {
  const auto [entry, isNew] = _glyphs.try_emplace(code);
  if (isNew) entry->second = Measure(code);
  // Map nodes stay put when the table grows, so the pointer lasts as long as the typeface.
  return entry->second ? &*entry->second : nullptr;
}

std::optional<Glyph> Typeface::Measure(char32_t code) const {
  int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
  if (!TTF_GlyphIsProvided32(_file->font, code) ||
      TTF_GlyphMetrics32(_file->font, code, &left, &right, &bottom, &top, &advance) != 0) {
    return std::nullopt;
  }
  const bool hasInk = left < right && bottom < top;
  // A blank glyph counts as missing unless the character is a space, which is wanted for its
  // advance.
  if (!hasInk && !IsSpace(code)) return std::nullopt;
  return Glyph{this, code, ToEms(advance), {ToEms(left), ToEms(top) - _capitalMiddle}, hasInk};
}

float Typeface::Kerning(char32_t left, char32_t right) const {
  return ToEms(TTF_GetFontKerningSizeGlyphs32(_file->font, left, right));
}

ByteImage Typeface::Rasterise(char32_t code) const {
  // Each pixel of a shaded surface is an index into a ramp between the two colours, and so is its coverage.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      TTF_RenderGlyph32_Shaded(_file->font, code, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
  return surface != nullptr ? CutToInk(*surface) : ByteImage{};
}

}  // namespace raxen
