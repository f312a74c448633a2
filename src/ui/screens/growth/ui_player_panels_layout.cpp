/*
 * Builds the widgets of the five tab pages and their rows. Four kinds of row share LayoutRow,
 * which sets out the icon, the name, the current and next value and the price button; a row then
 * adds what is its own to the returned column or to the root. A page creates one row per entry of
 * its data, and the kit appends each to the page's list. Fixed labels and sizes are settled here,
 * while the bound fields are left for Refresh to fill.
 */
#include "gamedata/progression/promotion_data.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/spec/spec_data_manager.h"
#include "ui/kit/kit.h"
#include "ui/screens/growth/ui_player_gold_growth.h"
#include "ui/screens/growth/ui_player_level_stat_growth.h"
#include "ui/screens/growth/ui_player_promotion.h"
#include "ui/screens/growth/ui_player_promotion_dice.h"
#include "ui/screens/growth/ui_player_rune.h"

namespace raxen {

using kit::Type;

constexpr float kRowHeight = 128;
constexpr Edges kRowPadding = {16, 14, 22, 14};

kit::Node GrowthRow::LayoutRow(kit::Node root, std::string_view currencySprite) {
  root.Height(kRowHeight).Backed(kit::Shape::Card).AsRow(20).Padding(kRowPadding);
  root.Panel(kit::Shape::Well).Sized(100).Icon(FIELD(_imgIcon), 72);

  auto texts = root.Column(2).Grow().Align(anchor::kLeft);
  texts.Text(Type::Number, FIELD(_txtStatName)).Align(anchor::kLeft).Tint(kit::kGold);
  auto values = texts.Row(kit::kTightGap);
  values.Text(Type::Body, FIELD(_txtStatValue));
  values.Icon("kit/becomes", 36);
  values.Text(Type::Body, FIELD(_txtStatNextValue)).Tint(kit::kLeaf);

  // Created before the button, so that it stands between the texts and the button. It starts out
  // empty, and rows with nothing to add ignore the returned node.
  auto aside = root.Column(2).Align(anchor::kCenter);
  auto button = root.PriceButton(FIELD(_btnLevelup), currencySprite, FIELD(_txtPrice), HANDLER(OnClickButtonLevelUp));
  // Besides the tap handler, the row hears of press and release, so that holding the button can
  // repeat the purchase.
  button.Repeats(HANDLER(OnPointerDown), HANDLER(OnPointerUp)).RedDot(FIELD(_alarm));
  root.Shine(FIELD(_onLevelUp));
  return aside;
}

void GrowthRow::LayoutLock(kit::Node root) {
  // Sized like a button and set in by the row's right padding, so that the plate lies over the
  // price button. Using the same constant keeps the two aligned if the padding changes.
  const auto plate = root.LockPlate(FIELD(_onLockObj), {kit::kButtonWidth, kit::kButtonHeight}, kRowPadding.right);
  plate.Text(Type::Caption, FIELD(_txtUnlockCondition)).Tint(kit::kDim);
}

void UI_Player_GoldGrowth_Slot::Layout(kit::Node root) {
  LayoutRow(root, "currencies/1");
  // As wide as the button it replaces, so the row keeps its shape at the maximum. Refresh shows
  // one of the two and hides the other.
  root.Literal(Type::Heading, "MAX").Width(kit::kButtonWidth).Tint(kit::kTeal).Bind(FIELD(_onMaxLevel));
  LayoutLock(root);
}

void UI_Player_GoldGrowth::Layout(kit::Node root) {
  auto list = root.ScrollColumn();
  // Each value goes to the constructor of its slot, so the enum must run from 0 to Count without
  // gaps.
  for (int i = 0; i < static_cast<int>(Enum_UpgradeStat::Count); ++i) {
    list.Part(FIELD(_slots), static_cast<Enum_UpgradeStat>(i));
  }
}

void UI_Player_LevelStatGrowth_Slot::Layout(kit::Node root) {
  LayoutRow(root, "currencies/4");
  LayoutLock(root);
}

void UI_Player_LevelStatGrowth::Layout(kit::Node root) {
  auto list = root.AsColumn(kit::kTightGap).ScrollColumn();
  // Stops once every spec entry has a row: with 8 entries and no rows yet, it runs 8 times.
  // RefreshRows turns a row's place in the list into its spec index, so no entry may be skipped.
  while (_slots.size() < SpecDataManager::Instance().GetSpecLevelUpStatGrowth().size()) {
    list.Part(FIELD(_slots));
    // The callback captures the panel, which must therefore live as long as a row can call it.
    _slots.back()->OnLevelUp = [this](int slot) { OnLevelUp(slot); };
  }

  // Created in the same list as the rows, since OnLevelUp places it by an offset from the position
  // of a row's button.
  auto max = list.Button(kit::Tone::Teal, {}, HANDLER(OnClickMaxButton)).Width(170).At(anchor::kCenter);
  // Hidden until a single level has been bought, as before that there is no row for the offer to
  // apply to.
  auto offer = max.Bind(FIELD(_btnMax)).Hidden().Column(0).Align(anchor::kCenter);
  offer.Text(Type::SmallNumber, FIELD(_txtEnableMaxLevel));
  auto price = offer.Row(4).Align(anchor::kCenter);
  price.Icon("currencies/4", 28);
  price.Text(Type::Fine, FIELD(_txtEnableMaxLevelPrice));

  auto footer = root.Row().Padding(kit::kGap, 0);
  footer.Label(Type::Caption, "UIGrowth_Mastery_Hint").Grow().Align(anchor::kLeft).Tint(kit::kDim);
  footer.Secondary({}, "UIGrowth_Mastery_Reset", HANDLER(ResetStatPoint)).Sized(220, kit::kTouchHeight);
}

void UI_Player_Promotion_Slot::Layout(kit::Node root) {
  // The returned column holds the grade image. It is the same in every row, because Refresh takes
  // it from the current promotion level and not from the row.
  LayoutRow(root, "currencies/3").Icon(FIELD(_imgPromotionGrade)).Sized(96, 52);
}

void UI_Player_Promotion::Layout(kit::Node root) {
  auto list = root.ScrollColumn();
  while (_slots.size() < SpecDataManager::Instance().GetSpecPromotionUpgrade().size()) list.Part(FIELD(_slots));
}

void UI_Player_Rune_Slot::Layout(kit::Node root) {
  auto aside = LayoutRow(root, "runes/0");
  aside.Text(Type::Fine, FIELD(_txtRuneName)).Align(anchor::kRight).Tint(kit::kDim);
  aside.Text(Type::Caption, FIELD(_txtProbability)).Align(anchor::kRight).Tint(kit::kTeal);
  // Each row is paid in a rune of its own.
  kit::Node(RectTransform::Of(*_btnLevelup->Object().Find("Icon"))).Bind(FIELD(_imgRune));
}

void UI_Player_Rune::Layout(kit::Node root) {
  auto list = root.ScrollColumn();
  while (_slots.size() < SpecDataManager::Instance().GetSpecPlayerRuneGrowth().size()) list.Part(FIELD(_slots));
}

void UI_Player_PromotionDice_Slot::Layout(kit::Node root) {
  // The texts take the colour of the grade; blue, violet and red need a dark ground and heavy letters.
  root.Height(76).Backed(kit::Shape::Rounded, kit::kInk).AsRow().Padding(kit::kWideGap, 0).Tap(HANDLER(OnClickSlot));
  root.Icon(FIELD(_imgStatGrade)).Sized(88, 48);
  root.Text(Type::Number, FIELD(_txtStatName)).Grow().Align(anchor::kLeft);
  root.Text(Type::Number, FIELD(_txtStatValue));
  // The dark panel lies over the open padlock and carries the gold one, so switching that single
  // object changes the icon between open and locked.
  auto padlock = root.Box().Sized(kit::kIcon, kit::kSmallIcon);
  padlock.Icon("kit/unlock", kit::kSmallIcon);
  padlock.Panel(kit::Shape::Plain, kit::kInk).Bind(FIELD(_onLockObject)).Icon("kit/lock_gold", kit::kSmallIcon);
  root.Shine(FIELD(_onLevelUp));
  root.LockVeil(FIELD(_onDisableObject)).Text(Type::Caption, FIELD(_txtUnlockCondition)).Tint(kit::kDim);
}

void UI_Player_PromotionDice::Layout(kit::Node root) {
  auto list = root.AsColumn(kit::kTightGap).ScrollColumn({}, 4);
  // The number of rows comes from the player's promotion data and not from a spec table, so that
  // data must be filled before this layout runs.
  const auto& options = PlayerDataManager::PromotionData().PromotionDiceStatContainer.DiceSlotList;
  while (_diceSlots.size() < options.size()) list.Part(FIELD(_diceSlots));

  auto footer = root.Row().Padding(kit::kGap, 0);
  footer.Label(Type::Caption, "UIGrowth_Awakening_Ability_Hint").Grow().Wraps().Align(anchor::kLeft).Tint(kit::kDim);
  auto roll = footer.Button(kit::Tone::Gold, FIELD(_btnRoll), HANDLER(OnClickRollButton)).Width(440);
  roll.Label(Type::Number, "UIGrowth_Awakening_Ability_Roll").Grow().Align(anchor::kLeft);
  roll.Icon("currencies/2", kit::kSmallIcon);
  // The two numbers are separate texts around a fixed slash, so each can be updated without the
  // other.
  roll.Text(Type::Number, FIELD(_txtCurrencyAmount));
  roll.Literal(Type::Number, "/");
  roll.Text(Type::Number, FIELD(_txtPrice));
  roll.RedDot(FIELD(_alarm));
}

}  // namespace raxen
