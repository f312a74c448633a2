#pragma once

#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/widgets/font.h"

namespace raxen {

struct DrawContext;
class TextShape;

/// How a text looks, its colour apart. Widths and offsets are fractions of the size.
struct TextStyle {
  Face face = Face::Body;
  /// The height of the em square, in canvas units.
  float size = 32;
  /// Where the text sits in its rectangle: one of the `anchor` points.
  Vec2 alignment = {0.5f, 0.5f};
  /// Breaks lines at spaces, and inside a word only when the word is longer than a line.
  bool wraps = false;
  /// Shrinks as far as it must to fit its rectangle.
  bool shrinks = true;
  bool isRich = true;
  /// From one line to the next.
  float lineHeight = 1.25f;
  /// At most 0.16.
  float outline = 0.1f;
  Color outlineColor = Color::Rgb(0x1b1226);
  /// A copy in the outline's colour, moved by this much.
  Vec2 shadow = {};

  bool operator==(const TextStyle&) const = default;
};

/// A string and its style: what Text and WorldText share. See ParseRichText for the tags. It is shaped only when drawn
/// or measured after a change, and stays crisp at any scale.
class TextBlock {
 public:
  static constexpr int kAllCharacters = std::numeric_limits<int>::max();

  TextBlock();
  ~TextBlock();

  const std::string& GetText() const { return _text; }
  void SetText(std::string_view text);

  /// The text without its tags.
  std::string PlainText() const;

  const TextStyle& Style() const { return _style; }
  void SetStyle(const TextStyle& style);
  float FontSize() const { return _style.size; }
  void SetFontSize(float size);
  void SetFace(Face face);
  void SetAlignment(Vec2 alignment) { _style.alignment = alignment; }
  void SetWraps(bool wraps);

  /// Null stands for the default font.
  const Font* GetFont() const { return _font; }
  void SetFont(const Font* font);

  /// For typing: only the first characters show, each where it will be when all do. Tags do not count.
  int CharacterCount() const;
  int VisibleCharacters() const { return _visibleCharacters; }
  void SetVisibleCharacters(int count) { _visibleCharacters = count; }

  /// The room the text takes at its full size, wrapped to `width` if it wraps.
  Vec2 PreferredSize(float width = std::numeric_limits<float>::infinity()) const;

  /// The size at which it is drawn in a rectangle of `room`.
  float FittedSize(Vec2 room) const;

  /// The upright line, of no width, in front of character `index` when the text is drawn in `rect`.
  Rect CaretAt(int index, const Rect& rect) const;

  /// The box around the letters when the text is drawn in `rect`, each line as tall as its em; empty with no text. A
  /// short text in a wide box covers far less than the box.
  Rect LettersRect(const Rect& rect) const;

 protected:
  void DrawText(const DrawContext& context) const;

 private:
  TextShape& Shape() const;

  std::string _text;
  TextStyle _style;
  const Font* _font = nullptr;
  int _visibleCharacters = kAllCharacters;
  mutable std::unique_ptr<TextShape> _shape;
  mutable bool _isShaped = false;
};

}  // namespace raxen
