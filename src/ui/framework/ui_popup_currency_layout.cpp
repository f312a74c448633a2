/*
 * Lays out the currency popup as a row of tabs above a single strip that they all share.
 */
#include "ui/framework/ui_currency.h"
#include "ui/framework/ui_popup_currency.h"
#include "ui/kit/kit.h"

namespace raxen {

void UI_Popup_Currency::Layout(kit::Node root) {
  auto dialog = root.Dialog(kit::Size::Large);
  dialog.Title("UIPopup_Currency");
  dialog.CloseButton(HANDLER(Close));

  auto tabs = dialog.Row(kit::kTightGap);
  // The order of these five calls fixes the indices 0 to 4 that ShowTab uses; moving one means
  // renumbering its handler.
  tabs.Tab(FIELD(_toggles), "UIPopup_Currency_Shop", HANDLER(OnClickShopCurrency)).Grow();
  tabs.Tab(FIELD(_toggles), "UIPopup_Currency_Growth", HANDLER(OnClickGrowthCurrency)).Grow();
  tabs.Tab(FIELD(_toggles), "UIPopup_Currency_Equipment", HANDLER(OnClickEquipmentCurrency)).Grow();
  tabs.Tab(FIELD(_toggles), "UIPopup_Currency_Dungeon", HANDLER(OnClickDungeonCurrency)).Grow();
  tabs.Tab(FIELD(_toggles), "UIPopup_Currency_ETC", HANDLER(OnClickETCCurrency)).Grow();

  // Switching tabs refills this one strip instead of swapping panels.
  dialog.Panel(kit::Shape::Card).Height(220).Part(FIELD(_uiCurrency)).At(anchor::kCenter);
  dialog.Label(kit::Type::Caption, "UIPopup_Currency_Hint").Tint(kit::kDim);
}

}  // namespace raxen
