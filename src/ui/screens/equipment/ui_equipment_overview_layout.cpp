/*
 * Builds the widgets for the worn item and its name, and below them a scrolling list with one card
 * per equipment set. Layout makes the fixed part and hands the scroll column to LayoutSets, which
 * takes the sets from the spec data, so a set added to the data gets its card without a change
 * here.
 */
#include "gamedata/spec/spec_data_manager.h"
#include "ui/kit/kit.h"
#include "ui/screens/equipment/ui_equipment_list_slot.h"
#include "ui/screens/equipment/ui_equipment_overview.h"

namespace raxen {

void UI_Equipment_Overview::Layout(kit::Node root) {
  root.Backed(kit::Shape::Well).AsColumn(kit::kTightGap).Padding(kit::kWideGap);

  auto worn = root.Row(kit::kWideGap).Height(UI_Equipment_List_Slot::kSize.y + kit::kGap).Padding(kit::kTightGap, 0);
  worn.Part(FIELD(_wornSlot), UI_Equipment_List_Slot::Role::Picture).Tap(HANDLER(OnClickWornItem));
  auto words = worn.Column(kit::kTightGap).Grow().Align(anchor::kCenter);
  words.Text(kit::Type::Heading, FIELD(_txtWornName)).Tint(kit::kGold);
  words.Label(kit::Type::Caption, "UIEquipment_Hint").Wraps().Tint(kit::kDim);

  root.Divider();
  root.Label(kit::Type::Number, "UIEquipment_Sets").Height(kit::kSmallIcon);
  LayoutSets(root.ScrollColumn());
}

void UI_Equipment_Overview::LayoutSets(kit::Node list) {
  for (const SpecEquipmentSet& set : SpecDataManager::Instance().GetSpecEquipmentSet()) {
    auto card = list.Panel(kit::Shape::Card).AsRow(12).Padding(kit::kGap, 20);
    // One slot is bound per set, in the order of the spec rows, so an index into _setPieces is
    // also the position of its set.
    card.Part(FIELD(_setPieces), UI_Equipment_List_Slot::Role::Prize);
    auto lines = card.Column(4).Grow().Align(anchor::kCenter);
    lines.Label(kit::Type::Number, set.setName).Align(anchor::kLeft).Tint(kit::kGold);
    // The count is written as it stands, while the bonus goes by its text key. The fixed width of
    // the count keeps both bonus texts starting at the same left edge.
    const auto addBonus = [&](std::string_view pieces, std::string_view key) {
      auto line = lines.Row(kit::kTightGap);
      line.Literal(kit::Type::SmallNumber, pieces).Width(40).Align(anchor::kTopLeft).Tint(kit::kTeal);
      line.Label(kit::Type::Fine, key).Grow().Wraps().Align(anchor::kLeft);
    };
    addBonus("x2", set.partOptionDisc);
    addBonus("x4", set.entireOptionDisc);
  }
}

}  // namespace raxen
