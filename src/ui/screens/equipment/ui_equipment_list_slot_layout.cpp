/*
 * Builds an item slot to suit its role: the picture with its stars for all three, the player's
 * holdings for all but a prize, and the tap for a list entry alone.
 */
#include "ui/kit/kit.h"
#include "ui/screens/equipment/ui_equipment_list_slot.h"

namespace raxen {

void UI_Equipment_List_Slot::Layout(kit::Node root) {
  // A prize is 140 by 140. The others are 180 high, and the 40 left under the picture hold the 34
  // high bar of copies.
  root.Sized(kSize.x, _role == Role::Prize ? kSize.x : kSize.y);
  if (_role == Role::Entry) root.Tap(HANDLER(OnClickSlot));

  auto item = root.Item(FIELD(_imgFrame), FIELD(_imgIcon), FIELD(_imgGrade)).Dock(anchor::kTop, kSize.x);
  // The negative inset lets the frame stand out 5 past the picture. It stays hidden until
  // SetSelectFrame shows it.
  item.Panel(kit::Shape::Outline, kit::kText).Fill(-5).Bind(FIELD(_frameSelect)).Hidden();
  item.Stars(FIELD(_objStars));
  // What follows is bound for Entry and Picture only, and Refresh relies on the same split.
  if (_role == Role::Prize) return;

  auto notOwned = item.Panel(kit::Shape::Rounded, kit::kInk.WithAlpha(0.62f)).Fill({0, 0, 0, -6});
  notOwned.Bind(FIELD(_onNotOwned)).Icon("kit/lock", kit::kSmallIcon).Tint(kit::kDim);
  item.Text(kit::Type::SmallNumber, FIELD(_txtForgeLevel)).At(anchor::kTopRight, -14, -12).Tint(kit::kGold);
  item.Text(kit::Type::SmallNumber, FIELD(_txtLevel)).At(anchor::kBottomRight, -10, 18);
  auto worn = item.Panel(kit::Shape::Disc, kit::kInk).Sized(44).At(anchor::kBottomLeft, 2, 16).Bind(FIELD(_frameEquip));
  worn.Panel(kit::Shape::Disc, kit::kTeal).Fill(4).Literal(kit::Type::SmallNumber, "E");
  item.RedDot(FIELD(_alarm));
  root.Gauge(FIELD(_sliderCount), kit::kTeal).Dock(anchor::kBottom, 34).Text(kit::Type::SmallNumber, FIELD(_txtCount));
}

}  // namespace raxen
