/*
 * Holds one flag for each table row and hands out the right list for each kind of thing. All
 * access goes through Equipment, Skills or Costumes, which size the lists on first use, so the
 * tables must be loaded by then.
 */
#include "gamedata/save/alarm_manager.h"

#include <algorithm>

#include "engine/core/numeric.h"
#include "gamedata/ports/data_ui_port.h"
#include "gamedata/spec/spec_data_manager.h"

namespace raxen {

bool AlarmManager::Flags::Get(int index) const { return HasIndex(values, index) && values[index]; }

bool AlarmManager::Flags::Any() const { return std::find(values.begin(), values.end(), true) != values.end(); }

void AlarmManager::Flags::Set(int index, bool isNew) {
  if (HasIndex(values, index)) values[index] = isNew;
}

void AlarmManager::Flags::Clear() { values.assign(values.size(), false); }

void AlarmManager::InitList() {
  // The flag is set before the work because Equipment, called below, calls InitList again; set any
  // later, the two would recurse without end.
  if (std::exchange(_isInited, true)) return;
  const SpecDataManager& spec = SpecDataManager::Instance();
  for (Enum_EquipmentType type : kEquipmentTypes) {
    Equipment(type).values.resize(spec.GetEquipmentTypeSpecData(type).size());
  }
  _isNewSkill.values.resize(spec.GetSpecSkill().size());
  _isNewCostume.values.resize(spec.GetSpecCostume().size());
}

AlarmManager::Flags& AlarmManager::Equipment(Enum_EquipmentType type) {
  InitList();
  Flags* const byKind[] = {&_isNewWeapon, &_isNewRing, &_isNewAmulet, &_isNewGauntlet};
  const int kind = static_cast<int>(type);
  // _noFlags is never given a size, so reading it gives false and setting it does nothing.
  return HasIndex(byKind, kind) ? *byKind[kind] : _noFlags;
}

AlarmManager::Flags& AlarmManager::Skills() {
  InitList();
  return _isNewSkill;
}

AlarmManager::Flags& AlarmManager::Costumes() {
  InitList();
  return _isNewCostume;
}

void AlarmManager::ClearAllEquipmentAlarm() {
  for (Enum_EquipmentType type : kEquipmentTypes) Equipment(type).Clear();
  DataUi().SetEquipmentAlarm();
}

void AlarmManager::ClearAllSkillAlarm() {
  Skills().Clear();
  DataUi().SetSkillAlarm();
}

}  // namespace raxen
