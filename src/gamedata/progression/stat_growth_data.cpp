/*
 * Sells mastery levels for points, refunds them and turns them into stats. Buying and resetting
 * both change _levels and then call CalculateStat, which rebuilds Stat from nothing and tells its
 * listeners. Only the levels and the reset count are stored, so Initialize works the stats out
 * again; it reads the user level, which must be in place by then.
 */
#include "gamedata/progression/stat_growth_data.h"

#include <algorithm>

#include "framework/format.h"
#include "framework/refresh_event.h"
#include "gamedata/ports/analytics_port.h"
#include "gamedata/progression/counters.h"
#include "gamedata/save/currency_data.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/save/save_archive.h"
#include "gamedata/save/table_access.h"
#include "gamedata/save/user_data.h"
#include "gamedata/spec/spec_data_manager.h"

namespace raxen {
namespace {

constexpr Enum_CurrencyType kPoints = Enum_CurrencyType::LevelUpStat;

const std::vector<SpecLevelUpStatGrowth>& Rows() { return SpecDataManager::Instance().GetSpecLevelUpStatGrowth(); }

double ValueAt(int statIndex, float level) {
  const SpecLevelUpStatGrowth& row = Rows().at(statIndex);
  // Level 0 still yields defaultValue: with a default of 10 and an increase of 2, level 0 gives 10
  // and level 3 gives 16.
  return row.increaseValue * level + row.defaultValue;
}

}  // namespace

void StatGrowthData::Initialize() {
  PadTo(_levels, Rows().size());
  CalculateStat();
}

void StatGrowthData::CalculateStat() {
  Stat.Clear();
  for (int index = 0; index < CountOf(Rows()); ++index) {
    // A row whose required user level is not reached adds no entry, not even its default. The
    // value is assigned, not added, so of two rows with the same stat the later one counts.
    if (IsEnoughPlayerLevel(index)) Stat[Rows()[index].statType] = GetValue(index);
  }
  RefreshEvent::Trigger(Enum_RefreshEventType::PlayerGrowth);
  NotifyStatCalculated();
}

void StatGrowthData::Describe(SaveArchive& archive) {
  STORED(_levels);
  STORED(ResetCount);
}

int StatGrowthData::GetCost(int statIndex) const { return Rows().at(statIndex).costPerLevel; }

double StatGrowthData::GetValue(int statIndex) const {
  return ValueAt(statIndex, static_cast<float>(GetLevel(statIndex)));
}

double StatGrowthData::GetNextValue(int statIndex) const {
  return ValueAt(statIndex, static_cast<float>(GetLevel(statIndex)) + 1);
}

bool StatGrowthData::IsEnoughPlayerLevel(int statIndex) const {
  return PlayerDataManager::UserData().level >= Rows().at(statIndex).requireLevel;
}

bool StatGrowthData::IsMaxLevel(int statIndex) const {
  const int cap = Rows().at(statIndex).maxLevel;
  // A cap of 0 or below means no limit.
  return cap > 0 && GetLevel(statIndex) >= cap;
}

bool StatGrowthData::IsEnableLevelUp(int statIndex) const {
  return IsEnoughPlayerLevel(statIndex) && !IsMaxLevel(statIndex);
}

int StatGrowthData::GetEnableTryCount(int statIndex) const {
  const SpecLevelUpStatGrowth& row = Rows().at(statIndex);
  const int points = Saturate<int>(PlayerDataManager::CurrencyData().GetAmount(kPoints));
  int count = row.costPerLevel > 0 ? points / row.costPerLevel : 0;
  // With 17 points at a cost of 5 the points buy 3 levels, but at level 9 of 10 only 1 is left to
  // buy. A level already above the cap makes this negative, which the last line raises to 0.
  if (row.maxLevel > 0) count = std::min(count, Saturate<int>(std::int64_t{row.maxLevel} - GetLevel(statIndex)));
  return std::max(count, 0);
}

bool StatGrowthData::TryBuyLevels(int statIndex, int count) {
  if (!IsEnableLevelUp(statIndex)) return false;
  const double price = static_cast<double>(count) * GetCost(statIndex);
  // Payment comes before the levels, so a refused one changes nothing. The count is not checked
  // against the cap here: callers pass 1 or the result of GetEnableTryCount.
  if (!PlayerDataManager::CurrencyData().TryConsume(kPoints, price)) return false;

  Analytics().SOFT_CURRENCY_SPENT(price, "Mastery Point", "-", "Mastery", Format("Mastery_{0:D2}", statIndex));
  Increase(_levels.at(statIndex), count);
  CalculateStat();
  RefreshEvent::Trigger(Enum_RefreshEventType::PlayerGrowth);
  return true;
}

void StatGrowthData::ResetStatPoint() {
  int refund = 0;
  for (int index = 0; index < CountOf(Rows()); ++index) {
    // The cost is the same at every level, so level times cost is the full price paid: levels 3
    // and 2 at costs 1 and 5 give back 13.
    Increase(refund, std::int64_t{GetLevel(index)} * GetCost(index));
    _levels[index] = 0;
  }
  PlayerDataManager::CurrencyData().Add(kPoints, refund);
  Analytics().SOFT_CURRENCY_EARNED(refund, "LevelUpStat", "-", "Reset", "-");
  CalculateStat();
  Increase(ResetCount, 1);
  Analytics().STAT_RESET();
}

}  // namespace raxen
