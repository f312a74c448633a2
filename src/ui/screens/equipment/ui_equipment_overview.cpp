/*
 * Shows what the player wears of one kind and that kind's set pieces, while no item is selected.
 * Everything is looked up again on Open, so opening it a second time serves as its refresh.
 */
#include "ui/screens/equipment/ui_equipment_overview.h"

#include "engine/core/numeric.h"
#include "gamedata/progression/equipment_data.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/spec/localize.h"
#include "gamedata/spec/spec_data_manager.h"
#include "ui/kit/kit.h"
#include "ui/screens/equipment/equipment_text.h"
#include "ui/screens/equipment/ui_equipment_list_slot.h"

namespace raxen {

void UI_Equipment_Overview::Open(Enum_EquipmentType type) {
  Object().SetActive(true);
  const SpecDataManager& spec = SpecDataManager::Instance();
  const auto& items = spec.GetEquipmentTypeSpecData(type);
  // An index outside the table, such as a negative one, becomes null, which Init takes as a slot
  // to hide.
  const auto itemAt = [&](int index) { return HasIndex(items, index) ? items[index] : nullptr; };

  const SpecEquipment* worn = itemAt(PlayerDataManager::EquipmentData().GetEquippedIndex(type));
  _wornSlot->Init(worn);
  if (worn != nullptr) {
    ShowItemName(*_txtWornName, *worn);
  } else {
    Localize::SetLocalizeText(*_txtWornName, "UIEquipment_NothingWorn");
  }
  // Each piece takes its index from the set row at the same position, so the set table needs at
  // least as many rows as there are pieces.
  for (int i = 0; i < CountOf(_setPieces); ++i) _setPieces[i]->Init(itemAt(spec.GetSpecEquipmentSet().at(i).typeIndex));
}

// Has the same effect as a tap in the list: the worn item is selected, and the screen then closes
// this overview. With nothing worn it does nothing.
void UI_Equipment_Overview::OnClickWornItem() { _wornSlot->OnClickSlot(); }

}  // namespace raxen
