/*
 * Builds a toggle with two labels, the fixed AUTO caption and above it the text of `nameKey`, and
 * returns it unplaced, for the caller to position.
 */
#include "ui/hud/auto_toggle.h"

#include "ui/kit/kit.h"

namespace raxen {

kit::Node AddAutoToggle(kit::Node parent, kit::Field<Toggle> field, std::string_view nameKey,
                        kit::Handler<bool> onChange) {
  const kit::Node button = parent.ToggleButton(field, "", std::move(onChange)).Sized(116, kit::kTouchHeight);
  button.Padding({12, 8, 12, 14}).Label(kit::Type::SmallNumber, "UIHud_Auto");
  button.Label(kit::Type::Fine, nameKey).At(anchor::kTop, 0, 32);
  return button;
}

}  // namespace raxen
