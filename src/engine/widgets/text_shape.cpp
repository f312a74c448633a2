#include "engine/widgets/text_shape.h"

#include <algorithm>
#include <limits>

#include "engine/core/per_run.h"
#include "engine/render/sprite.h"
#include "engine/widgets/rich_text.h"
#include "engine/widgets/typeface.h"

namespace raxen {
namespace {

constexpr float kNoBound = std::numeric_limits<float>::infinity();
constexpr float kBoldWeight = 0.02f;

/// The size of a unit's letter against that of the digits before it, and the room between them, in ems.
constexpr float kUnitScale = 0.8f;
constexpr float kUnitGap = 0.06f;

/// Room that was measured for a text holds it, whatever the rounding.
constexpr float kSlack = 0.005f;

/// A text that wraps would sooner shrink to this much of its size than split a word.
constexpr float kSmallestUnsplit = 0.7f;
constexpr int kSearchSteps = 9;

float Bound(float room) { return room > 0 ? room : kNoBound; }

bool IsLetter(char32_t code) { return (code >= U'A' && code <= U'Z') || (code >= U'a' && code <= U'z'); }
bool IsDigit(char32_t code) { return code >= U'0' && code <= U'9'; }

/// The letter of a unit ("1.5I", "12B"): a capital straight after a digit that ends the word. Drawn like the digits,
/// I, O, S, Z and B would read as 1, 0, 5, 2 and 8.
bool IsUnitLetter(std::span<const StyledCharacter> text, size_t i) {
  const char32_t code = text[i].code;
  if (code < U'A' || code > U'Z' || i == 0 || !IsDigit(text[i - 1].code)) return false;
  return i + 1 == text.size() || !(IsLetter(text[i + 1].code) || IsDigit(text[i + 1].code));
}

}  // namespace

void TextShape::Shape(std::string_view text, const TextStyle& style, const Font* font) {
  auto& parsed = PerRun<std::vector<StyledCharacter>>();
  if (style.isRich) {
    ParseRichText(text, style.size, parsed);
  } else {
    for (parsed.clear(); !text.empty();) parsed.push_back({TakeCharacter(text)});
  }

  _style = style;
  _characters.clear();
  for (size_t i = 0; i < parsed.size(); ++i) {
    const StyledCharacter& styled = parsed[i];
    Character character{.code = styled.code, .color = styled.color, .scale = styled.scale};
    // So a unit stands apart from the digits before it: smaller, in the other face, and a little apart.
    const bool isUnit = IsUnitLetter(parsed, i);
    character.isUnit = isUnit;
    if (isUnit) {
      character.scale *= kUnitScale;
      _characters.back().advance += kUnitGap * _characters.back().scale;
    }
    if (!styled.sprite.empty()) {
      character.sprite = Sprite::Find(styled.sprite);
    } else if (font != nullptr && styled.code != U'\n') {
      character.glyph = font->Find(isUnit ? Face::Unit : style.face, styled.code);
    }
    if (const Sprite* sprite = character.sprite) {
      character.advance = (kSpriteHeight * sprite->size.x / sprite->size.y + 2 * kSpriteBearing) * styled.scale;
    } else if (const Glyph* glyph = character.glyph) {
      character.weight = styled.bold || isUnit ? kBoldWeight : 0;
      character.advance = (glyph->advance + 2 * character.weight) * character.scale;
      // Only letters are kerned: digits must stand still while a number counts.
      Character* before = _characters.empty() ? nullptr : &_characters.back();
      if (before != nullptr && before->glyph != nullptr && before->glyph->typeface == glyph->typeface &&
          IsLetter(before->code) && IsLetter(styled.code)) {
        before->advance += glyph->typeface->Kerning(before->code, styled.code) * before->scale;
      }
    }
    _characters.push_back(character);
  }

  _unwrapped = Break(kNoBound, nullptr).size;
  _measuredWidth.reset();
  _fittedRoom.reset();
}

Vec2 TextShape::Measure(float width) {
  if (!_style.wraps || Bound(width) >= _unwrapped.x * _style.size) return _unwrapped * _style.size;
  if (std::exchange(_measuredWidth, width) != width) _measured = Break(width / _style.size, nullptr).size * _style.size;
  return _measured;
}

const TextShape::Fitting& TextShape::Fit(Vec2 room) {
  if (std::exchange(_fittedRoom, room) == room) return _fitting;
  room = {Bound(room.x), Bound(room.y)};
  _fitting.size = _style.shrinks ? FittingSize(room) : _style.size;
  _fitting.lines.clear();
  _fitting.height = Break(_style.wraps ? room.x / _fitting.size : kNoBound, &_fitting.lines).size.y;
  return _fitting;
}

float TextShape::FittingSize(Vec2 room) const {
  // The space above the first line and below the last is empty, and may hang out.
  const float leading = std::max(_style.lineHeight - 1, 0.0f);
  const float unwrapped = std::min({_style.size, room.x / _unwrapped.x, room.y / (_unwrapped.y - leading)});
  if (!_style.wraps || unwrapped == _style.size) return unwrapped;

  const auto fits = [&](float size) {
    const Extent extent = Break(room.x / size, nullptr);
    return (extent.size.y - leading) * size <= room.y && extent.size.x <= room.x / size + kSlack &&
           (!extent.splitsWord || size <= _style.size * kSmallestUnsplit);
  };
  if (fits(_style.size)) return _style.size;
  float fitting = unwrapped;
  float tooLarge = _style.size;
  for (int step = 0; step < kSearchSteps; ++step) {
    const float middle = (fitting + tooLarge) / 2;
    (fits(middle) ? fitting : tooLarge) = middle;
  }
  return fitting;
}

TextShape::Extent TextShape::Break(float width, std::vector<Line>* lines) const {
  const float outlines = 2 * _style.outline;
  const float limit = width - outlines + kSlack;
  Extent extent;
  size_t begin = 0;
  size_t word = 0;
  float taken = 0;

  const auto endLine = [&](size_t end, size_t next) {
    const Line line = LineFrom(begin, end);
    if (lines != nullptr) lines->push_back(line);
    extent.size = {std::max(extent.size.x, line.width + outlines), extent.size.y + line.scale * _style.lineHeight};
    begin = word = next;
    taken = 0;
  };

  for (size_t i = 0; i < _characters.size();) {
    const Character& character = _characters[i];
    if (character.code == U'\n') {
      endLine(i, i + 1);
      ++i;
    } else if (character.code != U' ' && i > begin && taken + character.advance > limit) {
      extent.splitsWord |= word == begin;
      i = word > begin ? word : i;
      endLine(i, i);
    } else {
      taken += character.advance;
      ++i;
      if (character.code == U' ') word = i;
    }
  }
  endLine(_characters.size(), _characters.size());
  if (_characters.empty()) extent.size.x = 0;
  return extent;
}

TextShape::Line TextShape::LineFrom(size_t begin, size_t end) const {
  // Spaces at the end of a line would push it off centre; those at the end of the text are meant.
  while (end > begin && end < _characters.size() && _characters[end - 1].code == U' ') --end;
  Line line{begin, end, 0, begin < end ? 0.0f : 1.0f};
  for (size_t i = begin; i < end; ++i) {
    line.width += _characters[i].advance;
    line.scale = std::max(line.scale, _characters[i].scale);
  }
  return line;
}

}  // namespace raxen
