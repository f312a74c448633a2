/*
 * Builds the grade-up tab from top to bottom: the two items side by side, a description, the
 * counter and the merge button. AddSide makes both halves, so a change to it keeps them alike.
 */
#include "engine/particles/particle_effect.h"
#include "ui/kit/kit.h"
#include "ui/screens/equipment/ui_equipment_list_slot.h"
#include "ui/screens/equipment/ui_equipment_promotion_tab.h"

namespace raxen {

namespace {

/// One side of the merge: an item over its name.
void AddSide(kit::Node row, kit::Field<UI_Equipment_List_Slot> slot, kit::Field<ParticleEffect> effect,
             kit::Field<Text> name) {
  auto side = row.Column().Grow().Align(anchor::kCenter);
  auto burst = side.Part(slot, UI_Equipment_List_Slot::Role::Picture).Effect("ui_upgrade", effect);
  // Keeps the burst from starting when the tab is shown. OnClickPromoteButton plays the one on the
  // after side once a merge has gone through.
  burst.Object().GetComponent<ParticleEffect>()->playOnActivate = false;
  side.Text(kit::Type::Caption, name).Height(kit::kTouchHeight).Wraps().Align(anchor::kTop);
}

}  // namespace

void UI_EquipmentPopupPanelPromotion::Layout(kit::Node root) {
  root.AsColumn();
  auto pair = root.Panel(kit::Shape::Card).Grow().AsRow(0).Padding({kit::kGap, 40, kit::kGap, 0});
  AddSide(pair, FIELD(_slotBefore), FIELD(_particleBefore), FIELD(_txtNameBefore));
  AddSide(pair, FIELD(_slotAfter), FIELD(_particleAfter), FIELD(_txtNameAfter));
  // Placed from the centre of the card, so that it sits between the two sides.
  pair.Icon("kit/becomes", kit::kLargeIcon).At(anchor::kCenter, 0, 44);

  root.Label(kit::Type::Caption, "UIEquipment_Merge_Desc").Height(kit::kButtonHeight).Wraps().Tint(kit::kDim);

  auto counter = root.Row(kit::kTightGap);
  counter.Secondary({}, "UIEquipment_Min", HANDLER(OnClickMinButton)).Sized(124, 80);
  // Repeated steps cannot run past the ends, because Refresh brings the count back to between 0
  // and what the copies allow. The same goes for the plus button.
  counter.IconButton(kit::Tone::Plum, "kit/minus", HANDLER(OnClickMinusButton)).Repeats();
  counter.Panel(kit::Shape::Pill).Grow().Height(kit::kTouchHeight).Text(kit::Type::Heading, FIELD(_txtGradeUpCount));
  counter.IconButton(kit::Tone::Plum, "kit/plus", HANDLER(OnClickPlusButton)).Repeats();
  counter.Secondary({}, "UIEquipment_Max", HANDLER(OnClickMaxButton)).Sized(124, 80);

  // Bound to a field because Refresh turns the button off while the count is 0.
  auto merge = root.Button(kit::Tone::Gold, FIELD(_btnGradeUp), HANDLER(OnClickPromoteButton));
  merge.Icon("icons/forge", kit::kSmallIcon);
  merge.Label(kit::Type::Number, "UIEquipment_Merge");
  merge.RedDot(FIELD(_alaram));
}

}  // namespace raxen
