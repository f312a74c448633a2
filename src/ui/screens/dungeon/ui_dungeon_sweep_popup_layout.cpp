/*
 * Builds the sweep dialog: a title, a well with the description and the count stepper, and the
 * sweep button below, with the members that the popup's Refresh writes to bound on the way.
 */
#include "ui/kit/kit.h"
#include "ui/screens/dungeon/ui_dungeon_sweep_popup.h"

namespace raxen {

void UI_Dungeon_SweepPopup::Layout(kit::Node root) {
  constexpr Vec2 kEndButton{140, 80};
  auto dialog = root.Dialog(kit::Size::Small);
  dialog.Title(FIELD(_txtTitle));
  dialog.CloseButton(HANDLER(OnClickCloseButton));

  auto well = dialog.Panel(kit::Shape::Well).AsColumn(32).Padding(kit::kWideGap, 36);
  well.Label(kit::Type::Body, "UIDungeon_Sweep_Desc").Wraps().Tint(kit::kDim);
  auto stepper = well.Row(12).Align(anchor::kCenter);
  // The empty first argument binds no member, since the two end buttons are never changed later.
  // Both take kEndButton, which keeps the row even around the count.
  stepper.Secondary({}, "UIDungeon_Sweep_Min", HANDLER(OnClickMinButton)).Sized(kEndButton.x, kEndButton.y);
  stepper.IconButton(kit::Tone::Plum, "kit/minus", HANDLER(OnClickMinusButton));
  auto count = stepper.Panel(kit::Shape::Pill).Grow().AsRow().Align(anchor::kCenter).Padding(kit::kGap, 0);
  count.Icon(FIELD(_imgCurrency), 56);
  count.Text(kit::Type::Heading, FIELD(_txtCount));
  stepper.IconButton(kit::Tone::Plum, "kit/plus", HANDLER(OnClickPlusButton));
  stepper.Secondary({}, "UIDungeon_Sweep_Max", HANDLER(OnClickMaxButton)).Sized(kEndButton.x, kEndButton.y);

  dialog.ButtonRow().Primary(FIELD(_btnSweep), "UIDungeon_Sweep", HANDLER(OnClickSweepButton));
}

}  // namespace raxen
