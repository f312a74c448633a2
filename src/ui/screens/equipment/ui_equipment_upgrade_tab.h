/*
 * Declares the tab that shows an item's stats and upgrades it. Layout has to run first, as it
 * binds the pointers that the other methods use without a check. Refresh shares the drawing out to
 * the four Show methods, which each read the item and the player's data for themselves and so do
 * not depend on one another's order.
 */
#pragma once

#include <vector>

#include "ui/screens/equipment/ui_equipment_panel.h"

namespace raxen {

class UI_Equipment_List_Slot;

/// The tab that shows what an item gives, equips it, and levels it up or forges it, whichever is due.
class UI_EquipmentPopupPanelUpgrade final : public UI_EquipmentPopupPanel {
 public:
  void Layout(kit::Node root);
  void Refresh() override;
  void OnClickEquipButton();
  void OnClickEnchantButton();

 private:
  void ShowMainStat();
  void ShowOwnStats();
  void ShowOptions();
  void ShowButtons();

  UI_Equipment_List_Slot* _equipmentSlot = nullptr;
  Text* _txtItemName = nullptr;
  Text* _txtMainStatType = nullptr;
  Text* _txtMainStatCurrent = nullptr;
  Text* _txtMainStatNext = nullptr;
  // Names and values run in parallel: the same index in both lists is one line of the card. The
  // own stats below are paired the same way.
  std::vector<Text*> _txtExtraOptionTypes;
  std::vector<Text*> _txtExtraOptionValues;
  SceneObject* _onNoOptions = nullptr;
  std::vector<Text*> _txtOwnStatTypes;
  std::vector<Text*> _txtOwnStatValues;
  CanvasGroup* _groupButtons = nullptr;
  Button* _btnIsEquipped = nullptr;
  Text* _txtIsEquipped = nullptr;
  Button* _btnUpgrade = nullptr;
  Text* _txtUpgrade = nullptr;
  Image* _imgUpgradeCurrencyType = nullptr;
  Text* _btnUpgradeCostText = nullptr;
  SceneObject* _uniqueOptionPanel = nullptr;
  SceneObject* _alarm = nullptr;
  ParticleEffect* _levelUp = nullptr;
};

}  // namespace raxen
