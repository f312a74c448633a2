#pragma once

#include <vector>

#include "engine/scene/world.h"
#include "ui/screens/equipment/ui_equipment_panel.h"

namespace raxen {

struct EquipmentDiceStat;
struct SpecEquipmentDiceStat;

/// One option of an item. A tap locks it against the next roll, or frees it.
class UI_Equipment_Panel_Dice_Slot final : public GameBehaviour {
 public:
  void Layout(kit::Node root);

  /// `diceStat` is the save part's own record. Null hides the slot.
  void Init(EquipmentDiceStat* diceStat);
  void Refresh();
  void OnClickSlot();
  /// Flashes, unless a lock kept the option from the roll.
  void PlayResetAnimation();

 private:
  Image* _imgGrade = nullptr;
  Text* _txtOptionType = nullptr;
  Text* _txtOptionValue = nullptr;
  SceneObject* _objLock = nullptr;
  SceneObject* _objUnlock = nullptr;
  SceneObject* _objEmpty = nullptr;
  Animator* _onLevelUp = nullptr;
  EquipmentDiceStat* _diceStat = nullptr;
};

/// One stat that an option can have, with its range from the lowest grade to the highest.
class UI_Equipment_Panel_Dice_Info_Slot final : public GameBehaviour {
 public:
  void Layout(kit::Node root);
  void SetText(const SpecEquipmentDiceStat& row);

 private:
  Text* _txtDiceStatInfo = nullptr;
};

/// The table of all that the dice can give. It lies over the options tab.
class UI_EquipmentPopupPanelOptionInfo final : public UI_EquipmentPopupPanel {
 public:
  void Layout(kit::Node root);

 private:
  void OnStart() override;
  void OnActivate() override;
  void ShowRows();

  SceneObject* _scrollParent = nullptr;
  Prefab<UI_Equipment_Panel_Dice_Info_Slot> _prefab;
  std::vector<UI_Equipment_Panel_Dice_Info_Slot*> _rows;
};

/// The tab that re-rolls an item's options for dice.
class UI_EquipmentPopupPanelOption final : public UI_EquipmentPopupPanel {
 public:
  static constexpr int kMostOptions = 4;

  void Layout(kit::Node root);
  void Open() override;
  void Refresh() override;
  void OnClickRollOptionsButton();
  void OnClickInfoButton() { _diceStatInfoPanel->Open(); }

 private:
  Text* _txtItemName = nullptr;
  std::vector<UI_Equipment_Panel_Dice_Slot*> _diceSlots;
  Button* _btnRoll = nullptr;
  Text* _txtRollCost = nullptr;
  Text* _txtCurrencyAmount = nullptr;
  SceneObject* _alarm = nullptr;
  UI_EquipmentPopupPanelOptionInfo* _diceStatInfoPanel = nullptr;
};

}  // namespace raxen
