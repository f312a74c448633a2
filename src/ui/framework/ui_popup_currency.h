/*
 * Declares a popup whose tab handlers each pass a tab index and a currency list to ShowTab.
 */
#pragma once

#include <vector>

#include "framework/item_types.h"
#include "ui/framework/ui_base_popup.h"

namespace raxen {

class UI_Currency;

/// Every currency that the player holds, on five tabs.
class UI_Popup_Currency final : public UI_BasePopup<UI_Popup_Currency> {
 public:
  void Layout(kit::Node root);
  void Open() override;
  // Nothing to redraw: the strip updates itself on currency events.
  void Refresh() override {}

  void OnClickShopCurrency();
  void OnClickGrowthCurrency();
  void OnClickEquipmentCurrency();
  void OnClickDungeonCurrency();
  void OnClickETCCurrency();

 private:
  void ShowTab(int index, const std::vector<Enum_CurrencyType>& currencies);

  UI_Currency* _uiCurrency = nullptr;
  // Must be filled by Layout before the first Open, which selects tab 0.
  std::vector<Toggle*> _toggles;
};

}  // namespace raxen
