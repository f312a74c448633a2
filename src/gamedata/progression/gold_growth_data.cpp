/*
 * Raises seven stats one level at a time along their tables. kGrowths ties each Enum_UpgradeStat
 * to its level field, its value field and a reader for its table, so the methods need no switch
 * over the stats. The questions about the next level and TryLevelUp itself go through NextRow,
 * which tells whether there is a further level and what it gives. TryLevelUp writes the level and
 * the value into the saved fields and then rebuilds the sheet from them.
 */
#include "gamedata/progression/gold_growth_data.h"

#include <optional>
#include <variant>

#include "engine/core/numeric.h"
#include "framework/refresh_event.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/save/quest_data.h"
#include "gamedata/save/save_archive.h"
#include "gamedata/spec/spec_data_manager.h"

namespace raxen {
namespace {

/// What the seven tables have in common.
struct LevelRow {
  // The price of leaving this row's level, so GetPrice reads it from the current row and not from
  // the next.
  double cost;
  // The stat once this row's level is reached.
  double value;
};

// The row types differ from table to table, but each instantiation has the same signature, so
// kGrowths can hold them all as plain function pointers.
template <auto Table, auto Column>
std::optional<LevelRow> ReadRow(std::int64_t level) {
  const auto& rows = (SpecDataManager::Instance().*Table)();
  if (!HasIndex(rows, level)) return std::nullopt;
  return LevelRow{rows[level].cost, static_cast<double>(rows[level].*Column)};
}

/// Where one stat is stored, and the table it follows.
struct Growth {
  // A pointer to member names a field without an object, which lets one constant table serve any
  // GoldGrowthData.
  int GoldGrowthData::*level;
  // `attack` and `health` are doubles and the percentages floats, hence the two alternatives.
  std::variant<double GoldGrowthData::*, float GoldGrowthData::*> value;
  std::optional<LevelRow> (*rowAt)(std::int64_t level);
};

using Data = GoldGrowthData;
using Specs = SpecDataManager;

/// By Enum_UpgradeStat.
constexpr Growth kGrowths[] = {
    {&Data::attackLevel, &Data::attack, ReadRow<&Specs::GetSpecAttackGrowth, &SpecAttackGrowth::attack>},
    {&Data::healthLevel, &Data::health, ReadRow<&Specs::GetSpecHealthGrowth, &SpecHealthGrowth::health>},
    {&Data::criticalChanceLevel, &Data::criticalChancePercentage,
     ReadRow<&Specs::GetSpecCriticalProbGrowth, &SpecCriticalProbGrowth::criticalChancePercentage>},
    {&Data::criticalDamageLevel, &Data::criticalDamagePercentage,
     ReadRow<&Specs::GetSpecCriticalDamGrowth, &SpecCriticalDamGrowth::criticalDamagePercentage>},
    {&Data::healthStealLevel, &Data::healthStealPercentage,
     ReadRow<&Specs::GetSpecDrainLife, &SpecDrainLife::drainLifePercentage>},
    {&Data::superCriticalChanceLevel, &Data::superCriticalChancePercentage,
     ReadRow<&Specs::GetSpecSuperCriticalProbGrowth, &SpecSuperCriticalProbGrowth::criticalChancePercentage>},
    {&Data::superCriticalDamageLevel, &Data::superCriticalDamagePercentage,
     ReadRow<&Specs::GetSpecSuperCriticalDamGrowth, &SpecSuperCriticalDamGrowth::criticalDamagePercentage>},
};

// The entries of kGrowths must stay in the order of the enum, as its value is the index. The cast
// turns a negative value into a huge one, so a single comparison rejects it along with `Count`.
const Growth* FindGrowth(Enum_UpgradeStat statType) {
  const auto index = static_cast<std::size_t>(statType);
  return index < std::size(kGrowths) ? &kGrowths[index] : nullptr;
}

std::optional<LevelRow> NextRow(const GoldGrowthData& data, Enum_UpgradeStat statType) {
  const Growth* growth = FindGrowth(statType);
  // A negative level has to stop here: from -1 the next row would be row 0, which exists, and
  // GetPrice would then read the missing row -1.
  if (!growth || data.*growth->level < 0) return std::nullopt;
  // The sum is made in 64 bits, so a level at the int limit finds no row instead of overflowing.
  return growth->rowAt(std::int64_t{data.*growth->level} + 1);
}

}  // namespace

void GoldGrowthData::CalculateStat() {
  Stat.Clear();
  Stat[Enum_StatType::HealthSteal] = healthStealPercentage;
  Stat[Enum_StatType::SuperCriticalDamage] = superCriticalDamagePercentage;
  Stat[Enum_StatType::SuperCriticalChance] = superCriticalChancePercentage;
  Stat[Enum_StatType::CriticalDamage] = criticalDamagePercentage;
  Stat[Enum_StatType::CriticalChance] = criticalChancePercentage;
  // Comes after the last assignment, so that whatever it sets off finds the sheet complete.
  NotifyStatCalculated();
}

void GoldGrowthData::Describe(SaveArchive& archive) {
  STORED(attackLevel);
  STORED(healthLevel);
  STORED(criticalChanceLevel);
  STORED(criticalDamageLevel);
  STORED(healthStealLevel);
  STORED(superCriticalChanceLevel);
  STORED(superCriticalDamageLevel);
  // The values are stored beside the levels and not looked up again on loading, so a changed table
  // row reaches an existing save only through a later level-up.
  STORED(attack);
  STORED(health);
  STORED(criticalChancePercentage);
  STORED(criticalDamagePercentage);
  STORED(healthStealPercentage);
  STORED(superCriticalChancePercentage);
  STORED(superCriticalDamagePercentage);
}

int GoldGrowthData::GetLevel(Enum_UpgradeStat statType) const {
  const Growth* growth = FindGrowth(statType);
  return growth ? this->*growth->level : 0;
}

double GoldGrowthData::GetStatValue(Enum_UpgradeStat statType) const {
  const Growth* growth = FindGrowth(statType);
  return growth ? std::visit([this](auto field) -> double { return this->*field; }, growth->value) : 0;
}

bool GoldGrowthData::IsEnableLevelUp(Enum_UpgradeStat statType) const { return NextRow(*this, statType).has_value(); }

double GoldGrowthData::GetPrice(Enum_UpgradeStat statType) const {
  // The row can be read without a check: a next row exists, so the current one does too. At level
  // 4 the price is the cost in row 4, while GetNextStatValue answers from row 5.
  return IsEnableLevelUp(statType) ? FindGrowth(statType)->rowAt(GetLevel(statType))->cost : 0;
}

double GoldGrowthData::GetNextStatValue(Enum_UpgradeStat statType) const {
  const std::optional<LevelRow> next = NextRow(*this, statType);
  return next ? next->value : 0;
}

bool GoldGrowthData::TryLevelUp(Enum_UpgradeStat statType) {
  const std::optional<LevelRow> next = NextRow(*this, statType);
  if (!next) return false;

  const Growth& growth = *FindGrowth(statType);
  ++(this->*growth.level);
  // The visitor gets the field's own type as T, so the table's double is narrowed only for the
  // float percentages.
  std::visit([&]<class T>(T Data::*field) { this->*field = static_cast<T>(next->value); }, growth.value);
  // Has to follow the write above, because the sheet is copied from the value fields.
  CalculateStat();
  PlayerDataManager::QuestData().ProgressQuest(Enum_QuestTrigger::LevelUpGoldGrowth, 1);
  RefreshEvent::Trigger(Enum_RefreshEventType::PlayerGrowth);
  RefreshEvent::Trigger(Enum_RefreshEventType::Guide);
  return true;
}

}  // namespace raxen
