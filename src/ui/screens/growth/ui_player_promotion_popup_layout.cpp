/*
 * Builds the widgets of the promotion popups and ties them to the members and handlers that their
 * logic uses. Both dialogs contain the same comparison part, which in turn holds the stat lines.
 * The preview puts a grid of upgrades beside it, the summary a prize panel. The fields must be
 * bound before a popup opens, because the drawing code uses them without null checks.
 */
#include "gamedata/spec/spec_data_manager.h"
#include "ui/kit/kit.h"
#include "ui/screens/costume/ui_costume.h"
#include "ui/screens/growth/ui_player_promotion_popup.h"

namespace raxen {

using kit::Type;

void UI_Player_Promotion_Popup_Stat::Layout(kit::Node root) {
  root.Height(58).Backed(kit::Shape::Rounded, kit::kCard).AsRow().Padding(kit::kWideGap, 0);
  root.Text(Type::Caption, FIELD(_txtStatName)).Grow().Align(anchor::kLeft);
  root.Text(Type::Body, FIELD(_txtStatValue));
  root.Icon("kit/becomes", 36);
  // The fixed width keeps the arrows in one column from line to line, however long the new value
  // is.
  root.Text(Type::Number, FIELD(_txtStatNextValue)).Width(170).Align(anchor::kRight).Tint(kit::kLeaf);
}

void UI_Player_Promotion_Popup_Upgrade::Layout(kit::Node root) {
  root.Backed(kit::Shape::Rounded, kit::kCard).AsColumn(0).Align(anchor::kCenter);
  root.Icon(FIELD(_imgUpgradeIcon), 80);
  root.Text(Type::Caption, FIELD(_txtUpgradeLevel));
  // Anchored to the corner, so the grade stands apart from the centred column of icon and level.
  root.Text(Type::SmallNumber, FIELD(_txtPromotionGrade)).At(anchor::kTopLeft, 14, -10).Tint(kit::kDim);
}

void RankComparison::Layout(kit::Node root) {
  root.Backed(kit::Shape::Well).AsColumn(kit::kTightGap).Padding(kit::kWideGap);
  auto ranks = root.Row(kit::kWideGap).Height(130).Align(anchor::kCenter);
  ranks.Icon(FIELD(_imgCurrentGrade)).Sized(170, 84);
  ranks.Icon("kit/becomes", kit::kIcon);
  auto next = ranks.Box().Sized(200, 110);
  // At 220 the rays are larger both ways than their box of 200 by 110.
  next.Panel(kit::Shape::Rays, kit::kGold.WithAlpha(0.5f)).Sized(220).Spins();
  next.Icon(FIELD(_imgNextGrade)).Fill();
  // Show fills indexes 0 to 5 without checking the size, so the count here and the stats there
  // must change together.
  for (int line = 0; line < 6; ++line) root.Part(FIELD(_stats));
}

void UI_Player_Promotion_Popup::Layout(kit::Node root) {
  auto dialog = root.Dialog(kit::Size::Large);
  dialog.Title("UIGrowth_Awakening");
  dialog.CloseButton(HANDLER(Close));
  auto sides = dialog.Row();
  sides.Part(FIELD(_comparison)).Grow();

  auto upgrades = sides.Panel(kit::Shape::Well).Width(480).AsColumn().Padding(kit::kWideGap);
  auto heading = upgrades.Row();
  heading.Label(Type::Body, "UIGrowth_Awakening_Upgrades").Grow().Align(anchor::kLeft);
  heading.Text(Type::Heading, FIELD(_txtUpgradeTotalLevel)).Tint(kit::kGold);
  // The loop below ends because each part is appended to _upgrades. With four upgrades in the
  // table it adds four parts, and a part's position is the index that Open passes to InitUpgrade.
  auto grid = upgrades.Grid({0, 142}, 2);
  while (_upgrades.size() < SpecDataManager::Instance().GetSpecPromotionUpgrade().size()) grid.Part(FIELD(_upgrades));

  dialog.ButtonRow().Button(kit::Tone::Blood, {}, "UIGrowth_Awakening_Challenge", HANDLER(OnClickChallenge)).Width(380);
}

void UI_Popup_Promotion_Clear::Layout(kit::Node root) {
  auto dialog = root.Dialog(kit::Size::Large);
  dialog.Title("UIGrowth_Awakening_Clear").Tint(kit::kGold);
  auto sides = dialog.Row().Height(596);
  sides.Part(FIELD(_comparison)).Grow();

  auto prize = sides.Panel(kit::Shape::Well).Width(440);
  // The whole column is bound, so one switch hides heading, costume and link together. The icon
  // bound below takes their place when there is no costume.
  auto costume = prize.Column().Padding(kit::kWideGap).Align(anchor::kCenter).Bind(FIELD(_onRewardCostumeExist));
  costume.Label(Type::Heading, "UIGrowth_Awakening_Costume").Tint(kit::kTeal);
  costume.Part(FIELD(_costumeSlot)).Height(376);  // Only its picture is filled in here.
  costume.Secondary({}, "UIGrowth_Awakening_Costume_Link", HANDLER(OnClickLink));
  prize.Icon("icons/raxen", 240).Bind(FIELD(_onRewardCostumeNotExist));

  dialog.ButtonRow().Primary({}, "UI_OK", HANDLER(Close));
  root.Effect("ui_confetti");
}

}  // namespace raxen
