#pragma once

#include <vector>

#include "framework/item_types.h"
#include "framework/refresh_event.h"
#include "ui/framework/ui_base_content.h"
#include "ui/screens/equipment/ui_equipment_list_slot.h"

namespace raxen {

class UI_Currency;
class UI_Equipment_Overview;
class UI_Equipment_Panel;

/// The equipment screen: every item of one kind, best first, beside the panel of the item that is selected.
class UI_Equipment final : public UI_BaseContent<UI_Equipment, UI_Equipment_List_Slot>,
                           public GameEventListener<RefreshEvent> {
 public:
  void Layout(kit::Node root);

  void Open() override;
  void OpenWeaponTap();
  /// No item is new any more afterwards.
  void Close() override;
  void Refresh() override;

  /// Lists another kind, with nothing selected.
  void ChangeItemCategory(Enum_EquipmentType type);
  void SelectTargetSlot(Enum_EquipmentType type, int index);
  void OnSelectEquipment(const SpecEquipment* data);
  const SpecEquipment* SelectedItem() const { return _data; }

  /// The slot that shows an item of the listed kind; null for an index that the kind lacks.
  UI_Equipment_List_Slot* FindSlot(int index) const;

  void OnClickCategoryMenu(int index);
  void OnClickGachaButton();
  void OnClickRecommendButton();
  void OnClickPromoteAllButton();
  void OnGameEvent(RefreshEvent e) override;

 private:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

  void InitEquipmentSlots();
  /// Brings the selected item into view, or else the best one owned.
  void ScrollToFocus();

  UI_Equipment_Panel* _panel = nullptr;
  UI_Equipment_Overview* _overview = nullptr;
  UI_Currency* _uiCurrency = nullptr;
  ScrollView* _scrollView = nullptr;
  Image* _imgLock = nullptr;
  std::vector<Toggle*> _toggles;
  SceneObject* _alaramGradeUp = nullptr;
  SceneObject* _alarmRecommend = nullptr;
  SceneObject* _alaramWeapon = nullptr;
  SceneObject* _alaramRing = nullptr;
  SceneObject* _alaramAmulet = nullptr;
  SceneObject* _alaramGauntlet = nullptr;
  Enum_EquipmentType _currentEquipmentType = Enum_EquipmentType::Weapon;
  const SpecEquipment* _data = nullptr;
};

}  // namespace raxen
