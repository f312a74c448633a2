#pragma once

#include "ui/screens/equipment/ui_equipment_panel.h"

namespace raxen {

class UI_Equipment_List_Slot;

/// The tab that merges copies of an item into the next item of its kind.
class UI_EquipmentPopupPanelPromotion final : public UI_EquipmentPopupPanel {
 public:
  void Layout(kit::Node root);

  /// The count starts at the most that the copies allow.
  void Open() override;
  void Refresh() override;

  void OnClickMinButton() { SetCount(0); }
  void OnClickMinusButton() { SetCount(_promotionCount - 1); }
  void OnClickPlusButton() { SetCount(_promotionCount + 1); }
  void OnClickMaxButton();
  void OnClickPromoteButton();

 private:
  void SetCount(int count);

  UI_Equipment_List_Slot* _slotBefore = nullptr;
  UI_Equipment_List_Slot* _slotAfter = nullptr;
  Text* _txtNameBefore = nullptr;
  Text* _txtNameAfter = nullptr;
  ParticleEffect* _particleBefore = nullptr;
  ParticleEffect* _particleAfter = nullptr;
  Text* _txtGradeUpCount = nullptr;
  Button* _btnGradeUp = nullptr;
  SceneObject* _alaram = nullptr;
  int _promotionCount = 1;
};

}  // namespace raxen
