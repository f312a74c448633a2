/*
 * Lays out and draws a styled string, shaping it only when a result is asked for. Setters that
 * affect the shape clear a flag, and the next measure, caret or draw rebuilds it through Shape().
 * Fitting then gives lines in ems and one size for them, ForEachLine turns these into pen
 * positions in a rectangle, and the caret, the letters' box and the painter all walk those same
 * positions. The painter lays down shadow, outline and fill, in that order.
 */
#include "engine/widgets/text_block.h"

#include <algorithm>
#include <optional>

#include "engine/core/numeric.h"
#include "engine/core/per_run.h"
#include "engine/render/batch.h"
#include "engine/render/sprite.h"
#include "engine/widgets/drawable.h"
#include "engine/widgets/glyph_atlas.h"
#include "engine/widgets/rich_text.h"
#include "engine/widgets/text_shape.h"
#include "engine/widgets/typeface.h"

namespace raxen {
namespace {

/// Characters of different sizes stand on one line by their feet, which are this many ems below their middle.
constexpr float kFoot = 0.39f;
// A floor above zero keeps the shape's divisions by the size finite.
constexpr float kSmallestSize = 1;
/// A unit's letter takes the dim tone of the text's colour, so it reads as what the number counts, not as a digit.
constexpr Color kUnitTint = Color::Rgb(0xd6cdf0);

using Character = TextShape::Character;

/// Calls `visit(line, pen)` with the left end of each line's middle.
template <class Visitor>
void ForEachLine(const TextShape::Fitting& fitting, const TextStyle& style, const Rect& rect, const Visitor& visit) {
  const Rect inner{rect.min + Vec2{style.outline * fitting.size, 0}, rect.max - Vec2{style.outline * fitting.size, 0}};
  // Alignment 1 puts the block at the top, 0 at the bottom. With 100 units of room and 40 of text,
  // 0.5 leaves 30 above the first line.
  float top = inner.max.y - (inner.Height() - fitting.height * fitting.size) * (1 - style.alignment.y);
  for (const TextShape::Line& line : fitting.lines) {
    const float height = line.scale * style.lineHeight * fitting.size;
    visit(line, Vec2{inner.min.x + (inner.Width() - line.width * fitting.size) * style.alignment.x, top - height / 2});
    top -= height;
  }
}

/// Draws the layers of a text, each over all of the one before, so that no outline covers a neighbouring letter.
struct TextPainter {
  void DrawOutline(Vec2 offset) const {
    // The outline shows through a fading letter, and would leave a dark smudge if it did not fade faster.
    const Color color = (style.outlineColor * context.groupTint).WithAlpha(style.outlineColor.a * Alpha() * Alpha());
    ForEachCharacter(offset, [&](const Character& character, const Affine& placement) {
      DrawGlyph(character, style.outline, placement, color);
    });
  }

  void DrawFill() const {
    ForEachCharacter({}, [&](const Character& character, const Affine& placement) {
      if (character.sprite != nullptr) return DrawSprite(character, placement);
      Color color = context.color;
      if (character.color) color = (*character.color * context.groupTint).WithAlpha(character.color->a * Alpha());
      if (character.isUnit) color = (color * kUnitTint).WithAlpha(color.a);
      DrawGlyph(character, 0, placement, color);
    });
  }

  template <class Visitor>
  void ForEachCharacter(Vec2 offset, const Visitor& visit) const {
    ForEachLine(fitting, style, context.rect, [&](const TextShape::Line& line, Vec2 pen) {
      // The lines were broken for the whole text, while `characters` may hold only the visible
      // part; the bound ends the loop early and the letters shown keep their final places.
      for (size_t i = line.begin; i < std::min(line.end, characters.size()); ++i) {
        const Character& character = characters[i];
        const float size = character.scale * fitting.size;
        // The weight moves the glyph past the extra room that its advance holds on the left. On a
        // line of scale 1, a character of scale 0.8 drops by 0.39 * 0.2 = 0.078 em, which brings
        // its foot level with the others.
        const Vec2 shift = offset + Vec2{character.weight, kFoot * (character.scale - line.scale)};
        visit(character, context.transform * Affine{{size, 0}, {0, size}, pen + shift * fitting.size});
        pen.x += character.advance * fitting.size;
      }
    });
  }

  void DrawGlyph(const Character& character, float grown, const Affine& placement, Color color) const {
    // Sprites have no glyph, so the outline passes skip them here.
    if (character.glyph == nullptr || !character.glyph->hasInk) return;
    atlas.Draw(context.batch, *character.glyph, grown + character.weight, placement, color);
  }

  void DrawSprite(const Character& character, const Affine& placement) const {
    // The placement already scales by the character's size, so the scale is divided out of the
    // advance.
    const Rect area{{TextShape::kSpriteBearing, -TextShape::kSpriteHeight / 2},
                    {character.advance / character.scale - TextShape::kSpriteBearing, TextShape::kSpriteHeight / 2}};
    context.batch.SetMaterial(material);
    context.batch.Draw(*character.sprite, area, placement, context.groupTint.WithAlpha(Alpha()));
  }

  float Alpha() const { return context.color.a; }

  // Declared ahead of `material`, whose initialiser reads it.
  const DrawContext& context;
  const TextStyle& style;
  const TextShape::Fitting& fitting;
  std::span<const Character> characters;
  /// As it was before the first glyph.
  Material material = context.batch.CurrentMaterial();
  GlyphAtlas& atlas = PerRun<GlyphAtlas>();
};

}  // namespace

// Defined here, where TextShape is complete, because the unique_ptr has to be able to delete it.
TextBlock::TextBlock() = default;
TextBlock::~TextBlock() = default;

void TextBlock::SetText(std::string_view text) {
  if (_text == text) return;
  _text = text;
  _isShaped = false;
}

std::string TextBlock::PlainText() const { return _style.isRich ? StripTags(_text) : _text; }

void TextBlock::SetStyle(const TextStyle& style) {
  if (_style == style) return;
  _style = style;
  // Written as a negation so that NaN, too, becomes the smallest size.
  if (!(_style.size >= kSmallestSize)) _style.size = kSmallestSize;
  _isShaped = false;
}

void TextBlock::SetFontSize(float size) {
  TextStyle style = _style;
  style.size = size;
  SetStyle(style);
}

// The flag survives only if the face is the same as before; `&=` can clear it but never set it, so
// an earlier change still waiting to be shaped is not lost.
void TextBlock::SetFace(Face face) { _isShaped &= std::exchange(_style.face, face) == face; }

void TextBlock::SetWraps(bool wraps) { _isShaped &= std::exchange(_style.wraps, wraps) == wraps; }

void TextBlock::SetFont(const Font* font) { _isShaped &= std::exchange(_font, font) == font; }

int TextBlock::CharacterCount() const { return CountOf(Shape().Characters()); }

Vec2 TextBlock::PreferredSize(float width) const { return Shape().Measure(width); }

float TextBlock::FittedSize(Vec2 room) const { return Shape().Fit(room).size; }

Rect TextBlock::CaretAt(int index, const Rect& rect) const {
  const TextShape::Fitting& fitting = Shape().Fit(rect.Size());
  const auto position = Saturate<size_t>(index);
  Rect caret;
  ForEachLine(fitting, _style, rect, [&](const TextShape::Line& line, Vec2 pen) {
    // Later lines overwrite the caret, so the last line that begins at or before the index wins.
    // With `ab`, a line break and `cd`, index 2 gives the end of the first line and index 3 the
    // start of the second.
    if (line.begin > position) return;
    for (size_t i = line.begin; i < std::min(line.end, position); ++i) {
      pen.x += _shape->Characters()[i].advance * fitting.size;
    }
    const Vec2 half{0, line.scale * fitting.size / 2};
    caret = {pen - half, pen + half};
  });
  return caret;
}

Rect TextBlock::LettersRect(const Rect& rect) const {
  if (_text.empty()) return {};
  const TextShape::Fitting& fitting = Shape().Fit(rect.Size());
  std::optional<Rect> around;
  ForEachLine(fitting, _style, rect, [&](const TextShape::Line& line, Vec2 pen) {
    // Blank lines would stretch the box to where no letter stands.
    if (line.width <= 0) return;
    const Vec2 half{0, line.scale * fitting.size / 2};
    const Rect letters{pen - half, pen + half + Vec2{line.width * fitting.size, 0}};
    around = around ? around->Union(letters) : letters;
  });
  return around.value_or(Rect{});
}

void TextBlock::DrawText(const DrawContext& context) const {
  if (_text.empty()) return;
  const TextShape::Fitting& fitting = Shape().Fit(context.rect.Size());
  const auto characters = _shape->Characters();
  const size_t visible = std::min(characters.size(), Saturate<size_t>(_visibleCharacters));
  const TextPainter painter{context, _style, fitting, characters.first(visible)};
  if (_style.shadow != Vec2{}) painter.DrawOutline(_style.shadow);
  if (_style.outline > 0) painter.DrawOutline({});
  painter.DrawFill();
}

TextShape& TextBlock::Shape() const {
  if (_shape == nullptr) _shape = std::make_unique<TextShape>();
  // The flag is raised as it is read. Characters and fittings handed out earlier refer into
  // `_shape`, and the next shaping replaces them.
  if (!std::exchange(_isShaped, true)) _shape->Shape(_text, _style, _font != nullptr ? _font : Font::Default());
  return *_shape;
}

}  // namespace raxen
