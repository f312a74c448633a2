/*
 * Keeps which costumes are owned and which one is worn, and turns ownership into stats. Owned
 * costumes give their bonuses whether worn or not, so gaining one through ActivateCostume rebuilds
 * Stat.
 */
#include "gamedata/save/costume_data.h"

#include "engine/core/numeric.h"
#include "framework/refresh_event.h"
#include "gamedata/save/alarm_manager.h"
#include "gamedata/save/save_archive.h"
#include "gamedata/save/table_access.h"
#include "gamedata/spec/spec_data_manager.h"

namespace raxen {

void CostumeData::Describe(SaveArchive& archive) {
  STORED(_owned);
  STORED(_equippedIndex);
  // The stored form repeats the index under the property's name. Only the field is read back.
  if (!archive.IsReading()) archive.Member("EquippedIndex", _equippedIndex);
}

void CostumeData::Initialize() {
  PadTo(_owned, SpecDataManager::Instance().GetSpecCostume().size());
  // The first costume belongs to everyone, which makes index 0 a valid fallback for a stored index
  // outside the table.
  if (!_owned.empty()) _owned[0] = true;
  if (!HasIndex(SpecDataManager::Instance().GetSpecCostume(), _equippedIndex)) _equippedIndex = 0;
  CalculateStat();
}

void CostumeData::CalculateStat() {
  Stat.Clear();
  const std::vector<SpecCostume>& costumes = SpecDataManager::Instance().GetSpecCostume();
  for (int index = 0; index < CountOf(costumes); ++index) {
    if (!IsOwned(index)) continue;
    const SpecCostume& costume = costumes[index];
    // Bonuses to the same stat add up, within a costume and across costumes: 5 and 3 give 8.
    Stat[costume.statType1] += costume.statValue1;
    Stat[costume.statType2] += costume.statValue2;
    Stat[costume.statType3] += costume.statValue3;
    Stat[costume.statType4] += costume.statValue4;
    Stat[costume.statType5] += costume.statValue5;
  }
  RefreshEvent::Trigger(Enum_RefreshEventType::PlayerGrowth);
  NotifyStatCalculated();
}

bool CostumeData::IsOwned(int index) const { return HasIndex(_owned, index) && _owned[index]; }

void CostumeData::ActivateCostume(int index) {
  // A costume already owned stops here, so it raises no second alarm.
  if (!HasIndex(_owned, index) || _owned[index]) return;
  _owned[index] = true;
  CalculateStat();
  AlarmManager::Instance().EnableCostumeAlarm(index);
}

bool CostumeData::TryEquip(int index) {
  if (index == _equippedIndex || !IsOwned(index)) return false;
  SetCostumeForce(index);
  CalculateStat();
  return true;
}

void CostumeData::SetCostumeForce(int index) {
  // Neither ownership nor range is tested here; TryEquip does that before it calls.
  _equippedIndex = index;
  RefreshEvent::Trigger(Enum_RefreshEventType::Costume);
}

}  // namespace raxen
