/*
 * Turns the theme's enums into text styles, sprites and widths, using each value as an index into
 * a table. The tables must keep the order of the enums in theme.h: a value added there needs an
 * entry at the same place here, or a lookup picks the wrong one or reads past the end.
 */
#include "ui/kit/theme.h"

#include <string_view>

#include "engine/render/sprite.h"
#include "engine/widgets/text_block.h"

namespace raxen::kit {

TextStyle StyleOf(Type type) {
  static constexpr float kSizes[] = {84, 56, 40, 34, 26, 32, 28, 24};
  // Number, index 3, gives size 34 in the title face; Body, index 5, is the first light one, at
  // 32.
  const bool isHeavy = type < Type::Body;
  return {.face = isHeavy ? Face::Title : Face::Body,
          .size = kSizes[static_cast<int>(type)],
          .outline = isHeavy ? 0.11f : 0.09f,
          .shadow = {0, isHeavy ? -0.05f : 0}};
}

const Sprite* SpriteOf(Shape shape) {
  // The entry for Plain, index 7, only holds its place, so that Rounded still falls on 8.
  static constexpr std::string_view kNames[] = {
      "kit/panel_window", "kit/panel_card", "kit/panel_well",    "kit/panel_hud",
      "kit/panel_notice", "kit/panel_pill", "kit/panel_balloon", "",
      "kit/rounded",      "kit/capsule",    "kit/outline",       "kit/disc",
      "kit/glow",         "kit/rays",       "kit/band"};
  return shape == Shape::Plain ? &Sprite::White() : Sprite::Find(kNames[static_cast<int>(shape)]);
}

const Sprite* SpriteOf(Tone tone) {
  static constexpr std::string_view kNames[] = {"kit/button_gold", "kit/button_plum", "kit/button_blood",
                                                "kit/button_teal", "kit/button_leaf", "kit/button_off"};
  return Sprite::Find(kNames[static_cast<int>(tone)]);
}

float WidthOf(Size size) {
  static constexpr float kWidths[] = {860, 1160, 1460};
  return kWidths[static_cast<int>(size)];
}

}  // namespace raxen::kit
