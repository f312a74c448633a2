#pragma once

#include <string_view>

#include "ui/kit/kit.h"

// The widgets that the tools share. Their texts are for developers, and are not translated.

namespace raxen::kit {

/// A low button, as wide as its text.
Node ToolButton(Node parent, std::string_view text, Handler<> onClick, Tone tone = Tone::Plum,
                Field<Button> field = {});
Node ToolToggle(Node parent, std::string_view text, Field<Toggle> field, Handler<bool> onChange);

/// A dim line that names what follows it.
Node ToolCaption(Node parent, std::string_view text);

/// A slider under the text that reads it out.
Node ToolSlider(Node parent, Field<Text> readOut, Field<Slider> field, float min, float max, Handler<float> onChange);

/// A column on a panel, as high as its content.
Node ToolPanel(Node parent, float width);

/// A screen whose title is a text and not a key.
Window ToolScreen(Node root, std::string_view title, Handler<> onClose);

}  // namespace raxen::kit
