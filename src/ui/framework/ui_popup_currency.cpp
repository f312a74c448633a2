/*
 * Opens on the shop tab each time and shows one group of currencies per tab, all in the same
 * strip.
 */
#include "ui/framework/ui_popup_currency.h"

#include "ui/framework/ui_currency.h"
#include "ui/kit/kit.h"

namespace raxen {

using enum Enum_CurrencyType;

void UI_Popup_Currency::Open() {
  UI_BasePopup::Open();
  OnClickShopCurrency();
}

void UI_Popup_Currency::OnClickShopCurrency() { ShowTab(0, {Gem}); }
void UI_Popup_Currency::OnClickGrowthCurrency() { ShowTab(1, {Gold, LevelUpStat, PromotionStone, Dice}); }
void UI_Popup_Currency::OnClickEquipmentCurrency() { ShowTab(2, {EnchantStone, EquipmentPromotionStone}); }
void UI_Popup_Currency::OnClickDungeonCurrency() { ShowTab(3, {Ticket1, Ticket2, Ticket3, Ticket4}); }
// The empty list hides every slot of the strip.
void UI_Popup_Currency::OnClickETCCurrency() { ShowTab(4, {}); }

// `index` is the tab's place in _toggles, so it must follow the order in which Layout adds the
// tabs.
void UI_Popup_Currency::ShowTab(int index, const std::vector<Enum_CurrencyType>& currencies) {
  _toggles[index]->SetIsOn(true);
  _uiCurrency->InitializeCurrencySlot(currencies);
}

}  // namespace raxen
