#pragma once

#include "engine/widgets/text.h"
#include "ui/kit/node.h"

namespace raxen::kit {

/// Makes a text dark and takes its outline away, for the pale paper of a balloon.
inline Node InInk(Node text) {
  Text& widget = *text.Object().GetComponent<Text>();
  TextStyle style = widget.Style();
  style.outline = 0;
  widget.SetStyle(style);
  return text.Tint(kInk);
}

}  // namespace raxen::kit
