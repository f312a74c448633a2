/*
 * Builds the option tab, its option slots, and the table that lies over it with its rows. Many of
 * the parts are bound in pairs or stacks, and the Refresh methods choose which of them show.
 */
#include "ui/kit/kit.h"
#include "ui/screens/equipment/ui_equipment_option_tab.h"

namespace raxen {

void UI_Equipment_Panel_Dice_Slot::Layout(kit::Node root) {
  // The right padding of 84 keeps the value clear of the lock icons, which reach 76 and 72 in from
  // that edge.
  root.Height(100).Backed(kit::Shape::Card).AsRow(kit::kTightGap).Padding({kit::kWideGap, 0, 84, 0});
  root.Tap(HANDLER(OnClickSlot));
  root.Icon(FIELD(_imgGrade)).Sized(84, 46);
  root.Text(kit::Type::Body, FIELD(_txtOptionType)).Grow().Align(anchor::kLeft);
  root.Text(kit::Type::Number, FIELD(_txtOptionValue));
  // Fills the whole row, in place of the grade, name and value that are turned off while the
  // option is empty.
  root.Label(kit::Type::Caption, "UIEquipment_EmptyOption").Fill().Tint(kit::kDim).Bind(FIELD(_objEmpty));
  root.Icon("kit/unlock", 56).At(anchor::kRight, -20).Bind(FIELD(_objUnlock));
  // A locked option gets a gold outline as well as the icon. Both hang on _objLock and so switch
  // together.
  auto lock = root.Panel(kit::Shape::Outline, kit::kGold).Fill(4).Bind(FIELD(_objLock));
  lock.Icon("kit/lock_gold", 56).At(anchor::kRight, -16);
  // The flash that PlayResetAnimation starts after a roll.
  root.Shine(FIELD(_onLevelUp));
}

void UI_Equipment_Panel_Dice_Info_Slot::Layout(kit::Node root) {
  root.Height(56).Backed(kit::Shape::Rounded, kit::kPanel).Padding(kit::kGap, 0);
  root.Text(kit::Type::Caption, FIELD(_txtDiceStatInfo)).Align(anchor::kLeft);
}

void UI_EquipmentPopupPanelOptionInfo::Layout(kit::Node root) {
  root.Backed(kit::Shape::Card).Blocks().AsColumn().Padding(kit::kWideGap);
  auto head = root.Row().Padding({.left = kit::kTightGap});
  head.Label(kit::Type::Heading, "UIEquipment_OptionTable").Grow().Align(anchor::kLeft);
  head.IconButton(kit::Tone::Plum, "kit/close", HANDLER(Close));
  // Left empty here: OnStart puts one row per stat into it from the prefab below.
  root.ScrollColumn().Bind(FIELD(_scrollParent));
  _prefab = kit::PrefabOf<UI_Equipment_Panel_Dice_Info_Slot>();
}

void UI_EquipmentPopupPanelOption::Layout(kit::Node root) {
  root.AsColumn(kit::kTightGap);
  auto head = root.Row().Padding({.left = kit::kTightGap});
  head.Text(kit::Type::Heading, FIELD(_txtItemName)).Grow().Align(anchor::kLeft).Tint(kit::kGold);
  head.IconButton(kit::Tone::Plum, "kit/info", HANDLER(OnClickInfoButton));

  // Adds the most slots an item can use; Refresh hides those beyond the item's own options.
  for (int i = 0; i < kMostOptions; ++i) root.Part(FIELD(_diceSlots));
  root.Label(kit::Type::Fine, "UIEquipment_Options_Desc").Grow().Wraps().Tint(kit::kDim);

  auto foot = root.Row(kit::kTightGap);
  // The purse has a fixed width and the roll button takes the rest. Both carry the same icon, so
  // amount and cost read as one currency.
  auto purse = foot.Panel(kit::Shape::Pill).Sized(230, kit::kTouchHeight).AsRow(kit::kTightGap).Padding({16, 0, 26, 0});
  purse.Icon("currencies/2", kit::kSmallIcon);
  purse.Text(kit::Type::Number, FIELD(_txtCurrencyAmount)).Grow().Align(anchor::kRight);
  auto roll = foot.Button(kit::Tone::Gold, FIELD(_btnRoll), HANDLER(OnClickRollOptionsButton)).Grow();
  roll.Label(kit::Type::Number, "UIEquipment_Roll").Grow().Align(anchor::kLeft);
  roll.Icon("currencies/2", kit::kSmallIcon);
  roll.Text(kit::Type::Number, FIELD(_txtRollCost));
  // Lit by a cost above zero that the player can pay.
  roll.RedDot(FIELD(_alarm));

  // The negative inset makes the table overlap the tab's edges by the tight gap. It starts hidden
  // and is opened by the info button.
  root.Part(FIELD(_diceStatInfoPanel)).Fill(-kit::kTightGap).Hidden();
}

}  // namespace raxen
