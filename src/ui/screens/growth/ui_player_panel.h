#pragma once

#include <vector>

#include "framework/game_behaviour.h"
#include "framework/item_types.h"
#include "ui/kit/node_fwd.h"

namespace raxen {

/// One tab of the growth hub. Opening it gives the hub's currency bar and bottom strip what belongs to the tab.
class UI_Player_Panel : public GameBehaviour {
 public:
  virtual void Refresh() = 0;
  virtual void Open();
  virtual void Close() { Object().SetActive(false); }

 protected:
  enum class Strip { Equipment, Promotion };

  UI_Player_Panel(std::vector<Enum_CurrencyType> currencies, Strip strip)
      : _currencies(std::move(currencies)), _strip(strip) {}

  /// Gives each row its place in the list as its index, and redraws it.
  template <class Row>
  static void RefreshRows(const std::vector<Row*>& rows) {
    for (int index = 0; Row * row : rows) {
      row->Init(index++);
      row->Refresh();
    }
  }

 private:
  std::vector<Enum_CurrencyType> _currencies;
  Strip _strip;
};

}  // namespace raxen
