/*
 * Holds the progress of one kind of equipment as parallel lists, where one index means the same
 * item in each list and in the spec rows. Initialize must run before the rest, since it binds the
 * rows that Count and Contains rely on and brings the lists to a common length. Level 0 means not
 * owned; the first copy raises it to 1, and spending copies later does not lower it.
 */
#include "gamedata/progression/equipment_type_data.h"

#include <algorithm>

#include "framework/inhouse/enum_utils.h"
#include "gamedata/ports/analytics_port.h"
#include "gamedata/progression/counters.h"
#include "gamedata/save/alarm_manager.h"
#include "gamedata/save/save_archive.h"
#include "gamedata/save/table_access.h"
#include "gamedata/spec/spec_data_manager.h"

namespace raxen {

void EquipmentTypeData::Initialize(Enum_EquipmentType type) {
  _type = type;
  _specEquipments = SpecDataManager::Instance().GetEquipmentTypeSpecData(type);
  // This test needs the rows bound above. A saved index that the table no longer has becomes -1.
  if (!Contains(_equippedIndex)) _equippedIndex = -1;

  // The lists grow but do not shrink: 40 saved items with 44 rows become 44, while with 36 rows
  // all 40 entries are kept.
  const std::size_t size = std::max(_levels.size(), _specEquipments.size());
  PadTo(_levels, size);
  PadTo(_forgedLevels, size);
  PadTo(_counts, size);
  for (std::size_t index = _diceStatContainers.size(); index < size; ++index) {
    // Only containers added here get their slots from the table; those already saved keep the
    // slots they have. An index beyond the rows gets none.
    const int optionCount = index < _specEquipments.size() ? _specEquipments[index]->optionCount : 0;
    _diceStatContainers.emplace_back().InitDice(optionCount);
  }
}

int EquipmentTypeData::GetHighestIndex() const {
  int index = Count() - 1;
  while (index >= 0 && !IsOwned(index)) --index;
  return index;
}

void EquipmentTypeData::AddEquipment(int index, int amount) {
  if (amount < 1) return;
  Increase(_counts.at(index), amount);
  // Only the step from level 0 to 1 raises the alarm, so further copies of an owned item just add
  // to the count.
  if (_levels[index] != 0) return;
  _levels[index] = 1;
  AlarmManager::Instance().EnableEquipmentAlarm(_type, index);
}

bool EquipmentTypeData::TryEquip(int index) {
  if (!IsOwned(index) || index == _equippedIndex) return false;
  _equippedIndex = index;
  return true;
}

void EquipmentTypeData::GradeUp(int preIndex, int nextIndex, int count, int gradeUpCost) {
  // Widening to 64 bits before multiplying keeps a large count from overflowing. With a cost of 5,
  // a count of 3 takes 15 copies here and adds 3 of the next item. The caller must have checked
  // that the copies are there.
  Increase(_counts.at(preIndex), -std::int64_t{count} * gradeUpCost);
  AddEquipment(nextIndex, count);
  AlarmManager::Instance().DisableEquipmentAlarm(_type, preIndex);
  Analytics().EQUIPMENT_EARNED(EnumUtils::ToEnumString(_type), nextIndex, 1, "Equipment", "Equipment_GradeUp");
}

void EquipmentTypeData::LevelUp(int index) { Increase(_levels.at(index), 1); }

void EquipmentTypeData::ForgedLevelUp(int index) { Increase(_forgedLevels.at(index), 1); }

const Stat& EquipmentTypeData::GetEquipmentOwnStat() {
  _stat.Clear();
  for (int index = 0; index < Count(); ++index) {
    if (!IsOwned(index)) continue;
    const SpecEquipment& row = GetSpec(index);
    const auto forged = static_cast<float>(_forgedLevels[index]);
    _stat[row.ownStat1Type] += row.ownStat1Value + row.ownStat1ValueForgedLevelUp * forged;
    _stat[row.ownStat2Type] += row.ownStat2Value + row.ownStat2ValueForgedLevelUp * forged;
    _stat[row.ownStat3Type] += row.ownStat3Value + row.ownStat3ValueForgedLevelUp * forged;
  }
  if (Contains(_equippedIndex)) {
    for (const EquipmentDiceStat& slot : _diceStatContainers[_equippedIndex].DiceSlotList) {
      if (!slot.IsEmpty) _stat[slot.StatType] += slot.GetStatValue();
    }
  }
  return _stat;
}

float EquipmentTypeData::GetEquipmentMainStat(int equipmentIndex) const {
  return Contains(equipmentIndex) ? GetEquipmentMainStat(equipmentIndex, _levels[equipmentIndex]) : 0.0f;
}

float EquipmentTypeData::GetEquipmentMainStat(int equipmentIndex, int level) const {
  if (!Contains(equipmentIndex)) return 0.0f;
  const SpecEquipment& row = GetSpec(equipmentIndex);
  // Level 1 gives the plain base value, so level 11 adds ten steps, and level 0 is raised to 1 to
  // avoid a negative step. The forged level is the item's current one, even when the caller passes
  // another level.
  return row.mainStatValue + row.mainStatValuePerLevel * static_cast<float>(std::max(level, 1) - 1) +
         row.mainStatValuePerForgedLevel * static_cast<float>(_forgedLevels[equipmentIndex]);
}

// The spec rows and `_stat` are not stored, because Initialize and GetEquipmentOwnStat build them
// again.
void EquipmentTypeData::Describe(SaveArchive& archive) {
  STORED(_type);
  STORED(_levels);
  STORED(_forgedLevels);
  STORED(_counts);
  STORED(_diceStatContainers);
  STORED(_equippedIndex);
}

}  // namespace raxen
