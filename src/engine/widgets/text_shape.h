#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/widgets/text_block.h"

namespace raxen {

struct Sprite;

/// A text turned into glyphs and broken into lines. It is measured in ems, so it shrinks without being shaped again.
class TextShape {
 public:
  struct Character {
    char32_t code = 0;
    const Glyph* glyph = nullptr;
    const Sprite* sprite = nullptr;
    std::optional<Color> color;
    float scale = 1;
    /// How much bolder it is on every side.
    float weight = 0;
    float advance = 0;
    /// The letter of a unit after a number, which is drawn apart from the digits.
    bool isUnit = false;
  };

  struct Line {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;
    /// That of its largest character.
    float scale = 1;
  };

  /// The text as it fits some room.
  struct Fitting {
    /// Of an em, in the room's units.
    float size = 0;
    float height = 0;
    std::vector<Line> lines;
  };

  /// The height of an inline sprite, and the room on either side of it.
  static constexpr float kSpriteHeight = 1.15f;
  static constexpr float kSpriteBearing = 0.06f;

  void Shape(std::string_view text, const TextStyle& style, const Font* font);

  std::span<const Character> Characters() const { return _characters; }

  /// In canvas units, the outline included. Room of 0 or less on an axis sets no bound there.
  Vec2 Measure(float width);
  const Fitting& Fit(Vec2 room);

 private:
  struct Extent {
    Vec2 size;
    bool splitsWord = false;
  };

  /// Breaks the lines for `width` ems, the outline included, and appends them to `lines` if that is given.
  Extent Break(float width, std::vector<Line>* lines) const;
  Line LineFrom(size_t begin, size_t end) const;
  float FittingSize(Vec2 room) const;

  TextStyle _style;
  std::vector<Character> _characters;
  Vec2 _unwrapped;
  /// The last answers, since layout asks the same on every picture.
  std::optional<float> _measuredWidth;
  Vec2 _measured;
  std::optional<Vec2> _fittedRoom;
  Fitting _fitting;
};

}  // namespace raxen
