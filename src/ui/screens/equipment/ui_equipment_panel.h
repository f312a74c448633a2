#pragma once

#include <vector>

#include "framework/game_behaviour.h"
#include "ui/kit/node_fwd.h"

namespace raxen {

class UI_EquipmentPopupPanelOption;
class UI_EquipmentPopupPanelPromotion;
class UI_EquipmentPopupPanelUpgrade;
struct SpecEquipment;

/// The base of the item panel's tabs.
class UI_EquipmentPopupPanel : public GameBehaviour {
 public:
  virtual void Open() { Object().SetActive(true); }
  virtual void Refresh() {}
  void Close() { Object().SetActive(false); }
  void RefreshScrollerData() {}

  /// Opens the tab on an item.
  void SetEquipment(const SpecEquipment* data);

 protected:
  /// Null until an item has been selected.
  const SpecEquipment* _data = nullptr;
};

/// The selected item in three tabs: upgrade, options and grade-up. The tab is kept from item to item.
class UI_Equipment_Panel final : public GameBehaviour {
 public:
  void Layout(kit::Node root);

  void Open();
  /// Also goes back to the first tab.
  void Close();
  void Refresh();
  void SetEquipment(const SpecEquipment* data) { _data = data; }

  void OnClickEnchantCategoryButton();
  void OnClickChangeOptionCategoryButton();
  void OnClickPromotionCategoryButton();

 private:
  void ShowTab(int toggle, UI_EquipmentPopupPanel& tab);

  UI_EquipmentPopupPanelUpgrade* _enchantPanel = nullptr;
  UI_EquipmentPopupPanelOption* _optionPanel = nullptr;
  UI_EquipmentPopupPanelPromotion* _promotionPanel = nullptr;
  std::vector<Toggle*> _toggles;
  UI_EquipmentPopupPanel* _currentPanel = nullptr;
  const SpecEquipment* _data = nullptr;
};

}  // namespace raxen
