/*
 * Draws one item and what the player holds of it. Init sets the parts that depend on the item
 * alone and then calls Refresh, which reads levels, copies and worn state from the save data and
 * can be called again whenever those change. The role decides how much is drawn: a prize stops
 * after Init's part. A tap clears the item's new mark and passes the item to UI_Equipment.
 */
#include "ui/screens/equipment/ui_equipment_list_slot.h"

#include "engine/core/numeric.h"
#include "framework/asset_manager.h"
#include "framework/format.h"
#include "gamedata/progression/equipment_data.h"
#include "gamedata/save/alarm_manager.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/spec/spec_rows.h"
#include "ui/kit/kit.h"
#include "ui/screens/equipment/ui_equipment.h"

namespace raxen {

void UI_Equipment_List_Slot::Init(const SpecEquipment* data) {
  _data = data;
  Object().SetActive(data != nullptr);
  // A hidden slot keeps its old pictures; Refresh and OnClickSlot return early for it too.
  if (data == nullptr) return;
  const AssetManager& assets = AssetManager::Instance();
  _imgIcon->SetSprite(assets.GetEquipmentSprite(data->equipmentType, data->typeIndex));
  // The star value counts from zero: 2 lights entries 0, 1 and 2, and 0 still lights one star.
  for (int i = 0; i < CountOf(_objStars); ++i) _objStars[i]->SetActive(data->star >= i);
  _imgGrade->SetSprite(assets.GetGradeSprite(data->grade));
  _imgFrame->SetSprite(assets.GetFrameSprite(data->grade));
  Refresh();
}

void UI_Equipment_List_Slot::Refresh() {
  // For a prize, Layout never binds the texts, bar and marks used below, so their pointers are
  // null and this return must come first.
  if (_data == nullptr || _role == Role::Prize) return;
  const EquipmentData& equipment = PlayerDataManager::EquipmentData();
  const Enum_EquipmentType kind = _data->equipmentType;
  const int index = _data->typeIndex;
  const int level = equipment.GetLevel(kind, index);
  const int copies = equipment.GetCount(kind, index);

  _txtLevel->SetEnabled(level > 0);
  _txtForgeLevel->SetEnabled(level > 0);
  // A level of 0 or less means not owned, which also turns both level texts off.
  _onNotOwned->SetActive(level <= 0);
  // In the list what is not had yet is a shape under a lock; a panel still shows the picture of what it offers.
  _imgIcon->SetColor(level <= 0 && _role == Role::Entry ? kit::kSilhouette : Color{});
  // The cast keeps the division from dropping the fraction. Copies beyond the cost give a value
  // above 1.
  _sliderCount->SetValue(static_cast<float>(copies) / EquipmentData::kGradeUpCost);
  _txtCount->SetText(Format("{0}/{1}", copies, EquipmentData::kGradeUpCost));
  _txtLevel->SetText(equipment.IsMaxLevel(kind, index) ? "Lv.Max" : Format("Lv.{0}", level));
  _txtForgeLevel->SetText(Format("+{0}", equipment.GetForgedLevel(kind, index)));
  _frameEquip->SetActive(index == equipment.GetEquippedIndex(kind));
  // The dot means either that the item can be promoted or that it is new.
  _alarm->SetActive(_role == Role::Entry &&
                    (equipment.IsEnableGradeUp(kind, index) || AlarmManager::Instance().IsNewEquipment(kind, index)));
}

// Kept apart from Refresh, because the selection belongs to the screen and not to the save data.
void UI_Equipment_List_Slot::SetSelectFrame(bool isSelected) { _frameSelect->SetActive(isSelected); }

void UI_Equipment_List_Slot::OnClickSlot() {
  if (_data == nullptr) return;
  // Comes before the selection, which refreshes the screen's slots; the new mark is then already
  // gone when the dot is redrawn.
  AlarmManager::Instance().DisableEquipmentAlarm(_data->equipmentType, _data->typeIndex);
  UI_Equipment::Instance().OnSelectEquipment(_data);
}

}  // namespace raxen
