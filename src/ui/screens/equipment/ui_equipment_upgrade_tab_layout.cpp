/*
 * Builds the upgrade tab: the item with its main stat now and next, a card for the own stats, a
 * card for the rolled options, and a row with the two buttons. AddStatCard makes both cards and
 * binds their texts from the top line down, which is the order in which ShowOwnStats and
 * ShowOptions index them.
 */
#include "engine/particles/particle_effect.h"
#include "ui/kit/kit.h"
#include "ui/screens/equipment/ui_equipment_list_slot.h"
#include "ui/screens/equipment/ui_equipment_option_tab.h"
#include "ui/screens/equipment/ui_equipment_upgrade_tab.h"

namespace raxen {

namespace {

// Has to match the number of stats that ShowOwnStats writes. With 2 here, the third pass of its
// loop would reach past the end of the text lists.
constexpr int kOwnStats = 3;
constexpr float kLineHeight = 35;

/// A card with a heading over `count` lines, each a stat's name and its value.
kit::Node AddStatCard(kit::Node parent, std::string_view key, int count, kit::Field<Text> names,
                      kit::Field<Text> values) {
  auto card = parent.Panel(kit::Shape::Card).AsColumn(0).Padding(kit::kWideGap + 4, kit::kGap);
  card.Label(kit::Type::SmallNumber, key).Height(kLineHeight).Align(anchor::kLeft).Tint(kit::kGold);
  for (int i = 0; i < count; ++i) {
    auto line = card.Row().Height(kLineHeight);
    // The same two fields are bound on each pass, so every line adds an entry to both lists: three
    // passes fill the indices 0 to 2.
    line.Text(kit::Type::Caption, names).Grow().Align(anchor::kLeft);
    line.Text(kit::Type::SmallNumber, values).Tint(kit::kLeaf);
  }
  // Handed back so that a caller can add to the card, as the options card does with its note.
  return card;
}

}  // namespace

void UI_EquipmentPopupPanelUpgrade::Layout(kit::Node root) {
  root.AsColumn(kit::kTightGap);

  auto head = root.Row(kit::kWideGap).Grow().Padding(kit::kTightGap, 0);
  head.Part(FIELD(_equipmentSlot), UI_Equipment_List_Slot::Role::Picture).Effect("ui_upgrade", FIELD(_levelUp));
  // Has to follow the line above, which binds _levelUp; until then it is null. The effect is meant
  // for OnClickEnchantButton to play after an upgrade, not for the opening of the tab.
  _levelUp->playOnActivate = false;
  auto words = head.Column(kit::kTightGap).Grow().Align(anchor::kCenter);
  words.Text(kit::Type::Heading, FIELD(_txtItemName)).Align(anchor::kLeft).Tint(kit::kGold);
  words.Label(kit::Type::Fine, "UIEquipment_WhileWorn").Align(anchor::kLeft).Tint(kit::kDim);
  words.Text(kit::Type::Body, FIELD(_txtMainStatType)).Align(anchor::kLeft);
  auto change = words.Row(kit::kTightGap);
  change.Text(kit::Type::Heading, FIELD(_txtMainStatCurrent));
  change.Icon("kit/becomes", 40);
  change.Text(kit::Type::Heading, FIELD(_txtMainStatNext)).Tint(kit::kLeaf);

  AddStatCard(root, "UIEquipment_WhileOwned", kOwnStats, FIELD(_txtOwnStatTypes), FIELD(_txtOwnStatValues));
  // The number of lines comes from the options tab. ShowOptions loops over the texts made here, so
  // it follows a change of that constant by itself.
  auto options = AddStatCard(root, "UIEquipment_Options", UI_EquipmentPopupPanelOption::kMostOptions,
                             FIELD(_txtExtraOptionTypes), FIELD(_txtExtraOptionValues));
  // Fills the card instead of taking a line. ShowOptions shows it only when all the option lines
  // are hidden, so the two do not cover each other.
  options.Label(kit::Type::Caption, "UIEquipment_NoOptions")
      .Fill(kit::kWideGap)
      .Tint(kit::kDim)
      .Bind(FIELD(_onNoOptions));
  root.Box("UniqueOption").Bind(FIELD(_uniqueOptionPanel)).Hidden();

  auto buttons = root.Row(kit::kTightGap).Bind(FIELD(_groupButtons));
  auto equip = buttons.Button(kit::Tone::Teal, FIELD(_btnIsEquipped), HANDLER(OnClickEquipButton)).Width(200);
  equip.Text(kit::Type::Number, FIELD(_txtIsEquipped));
  // Each repeat runs the whole handler, whose Refresh updates the price and turns the button off
  // when the next step cannot be paid.
  auto upgrade = buttons.Button(kit::Tone::Gold, FIELD(_btnUpgrade), HANDLER(OnClickEnchantButton)).Grow().Repeats();
  upgrade.Text(kit::Type::Number, FIELD(_txtUpgrade)).Grow().Align(anchor::kLeft);
  upgrade.Icon(FIELD(_imgUpgradeCurrencyType), kit::kSmallIcon);
  upgrade.Text(kit::Type::Number, FIELD(_btnUpgradeCostText));
  upgrade.RedDot(FIELD(_alarm));
}

}  // namespace raxen
