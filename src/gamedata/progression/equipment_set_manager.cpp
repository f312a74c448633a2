/*
 * Keeps the set bonuses and the set skill in step with the equipped items. It evaluates the sets
 * on creation, then on an equipment refresh if the equipped indices differ from those last
 * checked. Each evaluation starts from nothing.
 */
#include "gamedata/progression/equipment_set_manager.h"

#include <algorithm>

#include "gamedata/ports/set_skill_port.h"
#include "gamedata/progression/equipment_data.h"
#include "gamedata/save/player_data_manager.h"

namespace raxen {

void EquipmentSetManager::OnCreate() {
  SingletonBehaviour::OnCreate();
  const EquipmentData& equipment = PlayerDataManager::EquipmentData();
  _setDatas = {EquipmentSetData1(equipment), EquipmentSetData2(equipment), EquipmentSetData3(equipment),
               EquipmentSetData4(equipment)};
  GameEventRegister::AddGameEventListening<RefreshEvent>(*this);
  CheckEquipmentSetActivation();
}

void EquipmentSetManager::CheckEquipmentSetActivation() {
  _checkedOutfit = CurrentOutfit();
  // The sets only add stats and equip a skill, so both are emptied first; otherwise a set taken
  // off would go on counting.
  Stat.Clear();
  SetSkills().UnEquipSetSkill();
  for (const EquipmentSetData& set : _setDatas) set.CheckActivate(Stat);
}

void EquipmentSetManager::OnGameEvent(RefreshEvent event) {
  // A dice roll raises this event too but changes no equipped index, and the skill should not be
  // taken off and put on again for it.
  if (event.Type == Enum_RefreshEventType::Equipment && CurrentOutfit() != _checkedOutfit)
    CheckEquipmentSetActivation();
}

EquipmentSetManager::Outfit EquipmentSetManager::CurrentOutfit() {
  Outfit outfit;
  std::ranges::transform(kEquipmentTypes, outfit.begin(),
                         [](auto type) { return PlayerDataManager::EquipmentData().GetEquippedIndex(type); });
  return outfit;
}

}  // namespace raxen
