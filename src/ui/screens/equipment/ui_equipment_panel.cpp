/*
 * Switches the item panel between its three tabs and passes the selected item to the one in use.
 * SetEquipment on the panel only stores the item, so it has to come before Open, which hands the
 * item to the current tab.
 */
#include "ui/screens/equipment/ui_equipment_panel.h"

#include "ui/kit/kit.h"
#include "ui/screens/equipment/ui_equipment_option_tab.h"
#include "ui/screens/equipment/ui_equipment_promotion_tab.h"
#include "ui/screens/equipment/ui_equipment_upgrade_tab.h"

namespace raxen {

void UI_EquipmentPopupPanel::SetEquipment(const SpecEquipment* data) {
  // Stored before Open, because an override may read it while opening, as the grade-up tab does.
  _data = data;
  Open();
  Refresh();
}

void UI_Equipment_Panel::Open() {
  Object().SetActive(true);
  _enchantPanel->Close();
  _optionPanel->Close();
  _promotionPanel->Close();
  if (_currentPanel != nullptr) _currentPanel->SetEquipment(_data);
}

void UI_Equipment_Panel::Close() {
  // ShowTab sets _currentPanel, so from the first Close on it is no longer null.
  OnClickEnchantCategoryButton();
  Object().SetActive(false);
}

void UI_Equipment_Panel::Refresh() {
  if (_currentPanel != nullptr) _currentPanel->Refresh();
}

void UI_Equipment_Panel::OnClickEnchantCategoryButton() { ShowTab(0, *_enchantPanel); }

void UI_Equipment_Panel::OnClickChangeOptionCategoryButton() { ShowTab(1, *_optionPanel); }

void UI_Equipment_Panel::OnClickPromotionCategoryButton() { ShowTab(2, *_promotionPanel); }

void UI_Equipment_Panel::ShowTab(int toggle, UI_EquipmentPopupPanel& tab) {
  if (_currentPanel != nullptr) _currentPanel->Close();
  _toggles[toggle]->SetIsOn(true);
  _currentPanel = &tab;
  tab.SetEquipment(_data);
}

}  // namespace raxen
