#pragma once

#include <vector>

#include "framework/game_behaviour.h"
#include "framework/item_types.h"
#include "ui/kit/node_fwd.h"

namespace raxen {

class UI_Equipment_List_Slot;

/// What stands in the item panel's place while no item is selected: the item that is worn, and what the sets give.
class UI_Equipment_Overview final : public GameBehaviour {
 public:
  void Layout(kit::Node root);
  void Open(Enum_EquipmentType type);
  void Close() { Object().SetActive(false); }
  void OnClickWornItem();

 private:
  void LayoutSets(kit::Node list);

  UI_Equipment_List_Slot* _wornSlot = nullptr;
  Text* _txtWornName = nullptr;
  /// For each set, its piece of the listed kind.
  std::vector<UI_Equipment_List_Slot*> _setPieces;
};

}  // namespace raxen
