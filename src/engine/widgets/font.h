#pragma once

#include <array>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace raxen {

class Typeface;
struct Glyph;

enum class Face {
  Body,
  /// Heavy, for titles and numbers.
  Title,
  /// For the letter of a unit after a number, shaped unlike any digit.
  Unit,
};

/// A set of typefaces that go together, read from a JSON asset that lists the font files of each Face. A character
/// that the first file lacks, draws blank or is told to `omit` comes from the next.
class Font {
 public:
  /// The font of that asset name ("Font/Korean"), which stays loaded. A missing one is logged and gives null.
  static const Font* Load(std::string_view name);

  /// "Font/Default", which a text with no font uses.
  static const Font* Default();

  /// Null when not even a question mark can be had.
  const Glyph* Find(Face face, char32_t code) const;

 private:
  struct Source {
    Typeface* typeface;
    std::u32string omitted;
  };

  static std::vector<Source> ReadFace(const nlohmann::json& files, const std::string& folder);

  std::array<std::vector<Source>, 3> _faces;
};

}  // namespace raxen
