#pragma once

#include "engine/widgets/drawable.h"
#include "engine/widgets/text_block.h"

namespace raxen {

/// A text in a rectangle. A colour tag takes the place of its colour, but not of its alpha.
class Text : public Drawable, public TextBlock {
 public:
  Text() = default;
  explicit Text(std::string_view text, const TextStyle& style = {}) {
    SetStyle(style);
    SetText(text);
  }

  void Draw(const DrawContext& context) override { DrawText(context); }
  /// The box around its letters as drawn, in canvas space.
  Rect LettersCanvasRect() const { return Transform().LocalToCanvas().Bounds(LettersRect(Transform().LocalRect())); }

  float ContentWidth() const override { return PreferredSize().x; }
  float ContentHeight(float width) const override { return PreferredSize(width).y; }
};

}  // namespace raxen
