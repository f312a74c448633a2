#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace raxen {

/// One visible character of a rich text, with the style that its tags give it.
struct StyledCharacter {
  char32_t code = 0;
  std::string_view sprite;  ///< The name of the inline sprite that stands here, if any. Points into the source.
  std::optional<Color> color;
  float scale = 1;  ///< Of the text's own size.
  bool bold = false;
};

/// Reads `source`, which is UTF-8 with these tags:
///
///     <color=#RRGGBB> <color=#RRGGBBAA> <color=white> ... </color>
///     <size=28> <size=80%> ... </size>
///     <b> ... </b>
///     <sprite=icons/gold>
///     <br>
///
/// A tag that is left open lasts to the end and a stray closing tag is dropped; anything else in angle brackets is
/// shown as it stands. `baseSize` is the size that `<size=28>` is compared with.
void ParseRichText(std::string_view source, float baseSize, std::vector<StyledCharacter>& characters);

/// What is left to read of a rich text: no tags, and no inline sprites.
std::string StripTags(std::string_view source);

/// Takes the first character off `text`, which is not empty. A byte that is not valid UTF-8 reads as U+FFFD.
char32_t TakeCharacter(std::string_view& text);

}  // namespace raxen
