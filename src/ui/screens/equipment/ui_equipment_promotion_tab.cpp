/*
 * Lets the player choose how many merges to make, and shows the item beside the next one of its
 * kind. The counter buttons go through SetCount, which stores the wanted count unchecked; Refresh
 * then clamps it to what the copies pay for and redraws.
 */
#include "ui/screens/equipment/ui_equipment_promotion_tab.h"

#include <algorithm>
#include <limits>

#include "engine/particles/particle_effect.h"
#include "framework/format.h"
#include "framework/sound_manager.h"
#include "gamedata/progression/equipment_data.h"
#include "gamedata/save/guide_data.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/spec/spec_rows.h"
#include "ui/kit/kit.h"
#include "ui/screens/equipment/equipment_text.h"
#include "ui/screens/equipment/ui_equipment_list_slot.h"

namespace raxen {

void UI_EquipmentPopupPanelPromotion::Open() {
  UI_EquipmentPopupPanel::Open();
  OnClickMaxButton();
}

void UI_EquipmentPopupPanelPromotion::Refresh() {
  if (_data == nullptr) return;
  const EquipmentTypeData& items = *PlayerDataManager::EquipmentData().GetEquipmentDataByType(_data->equipmentType);
  const bool hasNext = items.Contains(_data->typeIndex + 1);
  // The last item of its kind has no successor and stands on both sides.
  const SpecEquipment& after = hasNext ? items.GetSpec(_data->typeIndex + 1) : *_data;
  _slotBefore->Init(_data);
  _slotAfter->Init(&after);
  ShowItemName(*_txtNameBefore, *_data);
  ShowItemName(*_txtNameAfter, after);

  // Without a next item the copies count as 0, which also turns the button off. A negative count
  // is raised to 0, as std::clamp needs an upper bound that is not below the lower one.
  const int copies = hasNext ? std::max(items.GetCount(_data->typeIndex), 0) : 0;
  // Whole merges only: if one cost 5 copies, 13 copies would allow 2.
  _promotionCount = std::clamp(_promotionCount, 0, copies / EquipmentData::kGradeUpCost);
  _txtGradeUpCount->SetText(Format("{0}", _promotionCount));
  _btnGradeUp->SetInteractable(_promotionCount > 0);
  _alaram->SetActive(copies > EquipmentData::kGradeUpCost);
}

void UI_EquipmentPopupPanelPromotion::OnClickMaxButton() { SetCount(std::numeric_limits<int>::max()); }

void UI_EquipmentPopupPanelPromotion::OnClickPromoteButton() {
  if (!PlayerDataManager::EquipmentData().TryGradeUp(_data->equipmentType, _data->typeIndex, _promotionCount)) return;
  _particleAfter->Play();
  SoundManager::Instance().PlaySound("raxen_sfx_item_upgrade");
  PlayerDataManager::GuideData().ProgressGuide(Enum_GuideType::Guide_Equipment_GradeUp, 1);
  // Refresh lowers this to 0 when the copies left do not pay for another merge.
  SetCount(1);
}

void UI_EquipmentPopupPanelPromotion::SetCount(int count) {
  _promotionCount = count;
  Refresh();
}

}  // namespace raxen
