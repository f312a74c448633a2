/*
 * Counts the worn items that belong to a set and applies what that count earns. The count is read
 * from EquipmentData each time it is needed, so it follows a change of equipment without being
 * told. The part option is added to the caller's Stat, while the entire option goes to the skill
 * port and leaves that Stat alone.
 */
#include "gamedata/progression/equipment_set_data.h"

#include <algorithm>

#include "engine/core/numeric.h"
#include "gamedata/ports/set_skill_port.h"
#include "gamedata/progression/equipment_data.h"
#include "gamedata/spec/spec_data_manager.h"

namespace raxen {
namespace {

struct PartOption {
  int row;
  Enum_StatType stat;
  float bonus;
};

constexpr PartOption kPartOptions[] = {
    {0, Enum_StatType::Evasion, 0.2f},         {0, Enum_StatType::HealthSteal, 0.1f},
    {1, Enum_StatType::CoolDownReduce, 0.15f}, {2, Enum_StatType::SkillDamage, 0.2f},
    {3, Enum_StatType::CriticalDamage, 0.2f},
};

}  // namespace

EquipmentSetData::EquipmentSetData(int row, const EquipmentData& equipmentData)
    : _row(row), _equipmentData(&equipmentData) {
  InitSetData();
}

void EquipmentSetData::InitSetData() {
  const auto& rows = SpecDataManager::Instance().GetSpecEquipmentSet();
  if (!HasIndex(rows, _row)) return;
  _specData = &rows[_row];
  _typeIndex = _specData->typeIndex;
}

int EquipmentSetData::GetActivateCount() const {
  // An empty equipment slot reports -1, so a set with a negative index has to stop here, or each
  // empty slot would count as a piece.
  if (!_specData || _typeIndex < 0) return 0;
  const auto isPiece = [this](Enum_EquipmentType type) { return _equipmentData->GetEquippedIndex(type) == _typeIndex; };
  return static_cast<int>(std::ranges::count_if(kEquipmentTypes, isPiece));
}

void EquipmentSetData::CheckActivate(Stat& stat) const {
  if (IsPartOptionActive()) ActiveSetPartOption(stat);
  if (IsEntireOptionActive()) ActiveSetEntireOption(stat);
}

void EquipmentSetData::ActiveSetPartOption(Stat& stat) const {
  for (const PartOption& option : kPartOptions) {
    // A row can have several entries, as row 0 does, so the loop goes on after a match.
    if (option.row == _row) stat[option.stat] += option.bonus;
  }
}

void EquipmentSetData::ActiveSetEntireOption(Stat& /*stat*/) const {
  if (_specData) SetSkills().TryEquipSetSkill(_specData->fieldId);
}

}  // namespace raxen
