/*
 * Lists the items of one equipment kind and shows either the overview or the panel of the selected
 * item beside them. The state is the listed kind and _data, the selection, where null means none.
 * ChangeItemCategory resets both and refills the slots; OnSelectEquipment sets the selection;
 * Refresh then redraws slots, dots and overview from the save data. Slots are reused between kinds
 * and run in reverse order of the item table, so an item's index has to go through FindSlot to
 * reach its slot.
 */
#include "ui/screens/equipment/ui_equipment.h"

#include <algorithm>

#include "engine/core/numeric.h"
#include "framework/sound_manager.h"
#include "gamedata/progression/equipment_data.h"
#include "gamedata/save/alarm_manager.h"
#include "gamedata/save/content_unlock_manager.h"
#include "gamedata/save/guide_data.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/spec/localize.h"
#include "gamedata/spec/spec_data_manager.h"
#include "ui/framework/ui_currency.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_popup_ok.h"
#include "ui/framework/ui_toasts.h"
#include "ui/kit/kit.h"
#include "ui/screens/equipment/ui_equipment_overview.h"
#include "ui/screens/equipment/ui_equipment_panel.h"

namespace raxen {

namespace {

const SpecView<SpecEquipment>& ItemsOf(Enum_EquipmentType type) {
  return SpecDataManager::Instance().GetEquipmentTypeSpecData(type);
}

// Drawing code passes true to ask quietly; a tap on the tab passes false.
bool IsAmuletUnlocked(bool ignorePopup) {
  return ContentUnlockManager::Instance().IsUnlock(Enum_ContentType::EquipmentAmulet, ignorePopup);
}

}  // namespace

void UI_Equipment::Open() {
  _uiCurrency->InitializeCurrencySlot({Enum_CurrencyType::EnchantStone, Enum_CurrencyType::EquipmentPromotionStone});
  UI_BaseContent::Open();
  // Has to follow the base Open, because ScrollToFocus does nothing while the screen is inactive.
  ScrollToFocus();
}

void UI_Equipment::OpenWeaponTap() {
  Open();
  ChangeItemCategory(Enum_EquipmentType::Weapon);
}

void UI_Equipment::Close() {
  // The selection is dropped, so the screen next opens without one.
  _data = nullptr;
  _panel->Close();
  AlarmManager::Instance().ClearAllEquipmentAlarm();
  UI_BaseContent::Close();
}

void UI_Equipment::Refresh() {
  for (const SpecEquipment* item : ItemsOf(_currentEquipmentType)) {
    // Takes typeIndex as the item's position within its kind, which is what FindSlot counts from.
    UI_Equipment_List_Slot* slot = FindSlot(item->typeIndex);
    if (slot == nullptr) continue;
    slot->Refresh();
    slot->SetSelectFrame(_data != nullptr && _data->fieldID == item->fieldID);
  }
  // Opening the overview again also redraws it, so a change of the worn item shows up there.
  _data == nullptr ? _overview->Open(_currentEquipmentType) : _overview->Close();
  _imgLock->Object().SetActive(!IsAmuletUnlocked(true));

  const EquipmentData& equipment = PlayerDataManager::EquipmentData();
  // This dot follows the listed kind, while the four tab dots below each look at their own kind
  // whatever is listed.
  _alaramGradeUp->SetActive(equipment.IsEnableGradeExist(_currentEquipmentType));
  _alarmRecommend->SetActive(equipment.IsBetterEquipmentExist());
  _alaramWeapon->SetActive(equipment.IsEnableGradeExist(Enum_EquipmentType::Weapon));
  _alaramRing->SetActive(equipment.IsEnableGradeExist(Enum_EquipmentType::Ring));
  _alaramAmulet->SetActive(equipment.IsEnableGradeExist(Enum_EquipmentType::Amulet));
  _alaramGauntlet->SetActive(equipment.IsEnableGradeExist(Enum_EquipmentType::Gauntlet));
}

void UI_Equipment::ChangeItemCategory(Enum_EquipmentType type) {
  // The kind's enum value is the index of its toggle, so the order in which Layout adds the tabs
  // must match the enum.
  _toggles.at(static_cast<int>(type))->SetIsOn(true);
  _currentEquipmentType = type;
  // Cleared before the scroll at the end, which would otherwise look for the old kind's item in
  // the new list.
  _data = nullptr;
  InitEquipmentSlots();
  _panel->Close();
  _overview->Open(type);
  // Opening drew the dot of the kind that was listed before.
  _alaramGradeUp->SetActive(PlayerDataManager::EquipmentData().IsEnableGradeExist(type));
  ScrollToFocus();
}

void UI_Equipment::SelectTargetSlot(Enum_EquipmentType type, int index) {
  ChangeItemCategory(type);
  // An index that the kind lacks still leaves that kind listed, with nothing selected.
  if (!HasIndex(ItemsOf(type), index)) return;
  OnSelectEquipment(ItemsOf(type)[index]);
  // The scroll inside ChangeItemCategory ran with no selection and went to the best owned item, so
  // it is repeated for the chosen one.
  ScrollToFocus();
}

void UI_Equipment::OnSelectEquipment(const SpecEquipment* data) {
  _data = data;
  _panel->SetEquipment(data);
  _panel->Open();
  // Runs after _data is set: it moves the select frame to the new item and closes the overview.
  Refresh();
}

UI_Equipment_List_Slot* UI_Equipment::FindSlot(int index) const {
  // Of 10 items, index 9 sits in slot 0 and index 0 in slot 9. Index -1 would give position 10,
  // which can be a hidden slot left from a longer kind, hence the separate test for negative
  // indexes.
  const int position = CountOf(ItemsOf(_currentEquipmentType)) - 1 - index;
  return index >= 0 && HasIndex(_slotList, position) ? _slotList[position] : nullptr;
}

void UI_Equipment::OnClickCategoryMenu(int index) {
  const auto type = static_cast<Enum_EquipmentType>(index);
  // A tap on the tab that is already listed keeps the selection.
  if (type == _currentEquipmentType) return;
  if (type == Enum_EquipmentType::Amulet && !IsAmuletUnlocked(false)) return;
  ChangeItemCategory(type);
  Refresh();
}

void UI_Equipment::OnClickGachaButton() { UIManager::Instance().Open(Enum_UIType::Gacha_Weapon); }

void UI_Equipment::OnClickRecommendButton() {
  // Counts the tap for the guide even when there is nothing better to equip.
  PlayerDataManager::GuideData().ProgressGuide(Enum_GuideType::Guide_Equipment_Recommend_tab, 1);
  if (!PlayerDataManager::EquipmentData().TryEquipRecommendEquipment()) return;
  UI_Popup_OK::Instance().Open(Localize::GetString("UIEquipment_Recommend"),
                               Localize::GetString("UIEquipment_Recommend_Desc"),
                               [] { UI_Toast_PlayerPower::Instance().Open("PlayerPower_Equipment"); });
  Refresh();
  PlayerDataManager::GuideData().ProgressGuide(Enum_GuideType::Guide_Equipment_GradeUp, 1);
  SoundManager::Instance().PlaySound("raxen_sfx_item_equip");
}

void UI_Equipment::OnClickPromoteAllButton() {
  // As with the recommend button, the guide moves on before it is known whether anything can be
  // promoted.
  PlayerDataManager::GuideData().ProgressGuide(Enum_GuideType::Guide_Equipment_GradeUp, 1);
  if (!PlayerDataManager::EquipmentData().TryAllGradeUp(_currentEquipmentType)) return;
  Refresh();
  SoundManager::Instance().PlaySound("raxen_sfx_item_upgrade");
}

void UI_Equipment::OnGameEvent(RefreshEvent e) {
  if (e.Type != Enum_RefreshEventType::Currency && e.Type != Enum_RefreshEventType::Equipment) return;
  Refresh();
  // Refresh leaves the item panel alone, so it is redrawn here.
  _panel->Refresh();
}

void UI_Equipment::OnCreate() {
  UI_BaseContent::OnCreate();
  ChangeItemCategory(Enum_EquipmentType::Weapon);
}

// Listens from activation to deactivation; events sent while the screen is inactive do not reach
// it.
void UI_Equipment::OnActivate() { GameEventRegister::AddGameEventListening<RefreshEvent>(*this); }

void UI_Equipment::OnDeactivate() { GameEventRegister::RemoveGameEventListening<RefreshEvent>(*this); }

void UI_Equipment::InitEquipmentSlots() {
  const SpecView<SpecEquipment>& items = ItemsOf(_currentEquipmentType);
  const int count = CountOf(items);
  // Slots are added when the new kind has more items than there are slots. After a kind of 10, a
  // kind of 8 puts items[7] to items[0] in slots 0 to 7 and gives slots 8 and 9 null, which hides
  // them.
  Expand(count - CountOf(_slotList));
  for (int i = 0; i < CountOf(_slotList); ++i) {
    _slotList[i]->Init(i < count ? items[count - 1 - i] : nullptr);
    _slotList[i]->SetSelectFrame(false);
  }
}

void UI_Equipment::ScrollToFocus() {
  if (!ActiveInHierarchy()) return;
  const int best = PlayerDataManager::EquipmentData().GetEquipmentDataByType(_currentEquipmentType)->GetHighestIndex();
  // With nothing selected and a negative best index, the target is item 0, at the end of the list.
  const UI_Equipment_List_Slot* slot = FindSlot(_data != nullptr ? _data->typeIndex : std::max(best, 0));
  if (slot != nullptr) _scrollView->ScrollTo(RectTransform::Of(slot->Object()));
}

}  // namespace raxen
