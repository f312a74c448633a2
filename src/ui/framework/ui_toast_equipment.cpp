/*
 * Shows, in one slot per equipment kind, the owned item of the highest index and equips it on a
 * tap. Open fills and shows a slot; a tap or an Equipment refresh event switches it off, and both
 * end in CheckSlotActivation, which hides the whole toast once no slot is active. OnStart must
 * have made the slots before Open can show anything.
 */
#include "ui/framework/ui_toast_equipment.h"

#include <algorithm>

#include "framework/sound_manager.h"
#include "gamedata/progression/equipment_data.h"
#include "gamedata/save/guide_data.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/save/reward_manager.h"
#include "ui/framework/ui_reward_slot.h"
#include "ui/framework/ui_toasts.h"

namespace raxen {

void UI_Toast_Equipment_Type::Init(const Reward& reward, Action onClick) {
  SafeSetActive(true);
  _reward = reward;
  _onClick = std::move(onClick);
  _rewardSlot->Init(reward);
}

void UI_Toast_Equipment_Type::OnClick() {
  if (!_reward) return;
  const Enum_EquipmentType type = RewardManager::ConvertToEquipmentType(_reward->EnumRewardType);
  // When the equip fails, the slot still closes below, but without the power toast, the guide
  // progress and the sound.
  if (PlayerDataManager::EquipmentData().TryEquip(type, _reward->Index)) {
    UI_Toast_PlayerPower::Instance().Open("PlayerPower_Equipment");
    PlayerDataManager::GuideData().ProgressGuide(Enum_GuideType::Guide_Equipment_Recommend_main, 1);
    SoundManager::Instance().PlaySound("raxen_sfx_item_equip");
  }
  // Goes inactive before the callback, because the callback looks for active slots and would
  // otherwise keep the toast open for this one.
  Object().SetActive(false);
  if (_onClick) _onClick();
}

void UI_Toast_Equipment::Open(Enum_EquipmentType type) {
  const auto slot = _slotDict.find(type);
  if (slot == _slotDict.end()) return;
  const int best = PlayerDataManager::EquipmentData().GetEquipmentDataByType(type)->GetHighestIndex();
  if (best < 0) return;
  SafeSetActive(true);
  slot->second->Init(Reward(type, best, 1), [this] { CheckSlotActivation(); });
}

void UI_Toast_Equipment::CheckSlotActivation() {
  if (std::ranges::none_of(_parent->Children(), &SceneObject::ActiveSelf)) SafeSetActive(false);
}

bool UI_Toast_Equipment::CheckAlreadyEquipped(Enum_EquipmentType type) const {
  const auto& items = *PlayerDataManager::EquipmentData().GetEquipmentDataByType(type);
  return items.EquippedIndex() == items.GetHighestIndex();
}

void UI_Toast_Equipment::OnGameEvent(RefreshEvent e) {
  if (e.Type != Enum_RefreshEventType::Equipment || !ActiveInHierarchy()) return;
  for (const auto& [type, slot] : _slotDict) {
    if (CheckAlreadyEquipped(type)) slot->Object().SetActive(false);
  }
  CheckSlotActivation();
}

void UI_Toast_Equipment::OnStart() {
  using enum Enum_EquipmentType;
  GameEventRegister::AddGameEventListening<RefreshEvent>(*this);
  SafeSetActive(false);
  // The slot enters the map before its kind is searched, since Open ignores a kind that is not in
  // the map.
  for (const Enum_EquipmentType type : {Weapon, Ring, Amulet, Gauntlet}) {
    _slotDict[type] = &World::Instantiate(_prefab, _parent);
    _slotDict[type]->Object().SetActive(false);
    PlayerDataManager::EquipmentData().FindBetterEquipment(type);
  }
}

}  // namespace raxen
