#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/core/math.h"
#include "engine/widgets/distance_field.h"

namespace raxen {

class Typeface;

/// One character of a typeface. Lengths are in ems, from the pen; y counts from half the height of a capital, since
/// the typefaces do not agree on where the baseline is.
struct Glyph {
  const Typeface* typeface = nullptr;
  char32_t code = 0;
  float advance = 0;
  /// The upper left corner of its ink.
  Vec2 corner;
  bool hasInk = false;
};

/// One font file: the measures of its glyphs, and their pictures at one large size.
class Typeface {
 public:
  /// The size of an em in the pictures, in pixels.
  static constexpr int kRasterSize = 144;

  /// The typeface of an asset, which stays open. One that cannot be read is logged once and gives null.
  static Typeface* Open(const std::string& asset);

  ~Typeface();

  /// Null when the typeface lacks the character or would draw it blank.
  const Glyph* Find(char32_t code);

  /// How much further apart than usual two glyphs stand, in ems.
  float Kerning(char32_t left, char32_t right) const;

  /// The coverage of a glyph, cut to its ink.
  ByteImage Rasterise(char32_t code) const;

 private:
  struct File;

  explicit Typeface(std::unique_ptr<File> file);

  std::optional<Glyph> Measure(char32_t code) const;

  std::unique_ptr<File> _file;
  float _capitalMiddle = 0;
  std::unordered_map<char32_t, std::optional<Glyph>> _glyphs;
};

}  // namespace raxen
