/*
 * Keeps a level and a stock of runes for each slot of the rune table, and turns the levels into
 * stats. AddRune spreads new runes at random over the slots. TryLevelUp spends one rune of a slot
 * on a chance to raise its level, and rebuilds the sheet when that succeeds. The table's rows, the
 * two saved lists and the rewards' indices all share the slot number.
 */
#include "gamedata/progression/rune_growth_data.h"

#include <algorithm>

#include "framework/format.h"
#include "framework/refresh_event.h"
#include "framework/util_code.h"
#include "gamedata/ports/analytics_port.h"
#include "gamedata/progression/counters.h"
#include "gamedata/save/save_archive.h"
#include "gamedata/save/table_access.h"
#include "gamedata/spec/spec_data_manager.h"

namespace raxen {
namespace {

/// The standard deviation of a slot's share of new runes.
constexpr float kShareSpread = 2;

const std::vector<SpecPlayerRuneGrowth>& Rows() { return SpecDataManager::Instance().GetSpecPlayerRuneGrowth(); }
const std::vector<SpecPlayerRuneCost>& Chances() { return SpecDataManager::Instance().GetSpecPlayerRuneCost(); }

std::string RuneName(int slot) { return Format("Rune_{0:D2}", slot); }

}  // namespace

void RuneGrowthData::Initialize() {
  // Both lists get an entry for each row before CalculateStat goes through the table.
  PadTo(_levels, Rows().size());
  PadTo(_counts, Rows().size());
  CalculateStat();
}

void RuneGrowthData::CalculateStat() {
  Stat.Clear();
  for (int slot = 0; slot < CountOf(Rows()); ++slot) Stat[Rows()[slot].statType] = GetValue(slot);
  RefreshEvent::Trigger(Enum_RefreshEventType::PlayerGrowth);
  NotifyStatCalculated();
}

void RuneGrowthData::Describe(SaveArchive& archive) {
  STORED(_levels);
  STORED(_counts);
}

// The number serves as a chance of success: GetProbability returns it and TryLevelUp rolls against
// it. It depends on the level alone, not on the slot, and a level outside the table throws.
int RuneGrowthData::GetCost(int statIndex) const { return Chances().at(GetLevel(statIndex)).cost; }

// Level 0 gives nothing, and an increaseValue of 0.5 gives 2 at level 4.
double RuneGrowthData::GetValue(int statIndex) const {
  return Rows().at(statIndex).increaseValue * static_cast<float>(GetLevel(statIndex));
}

double RuneGrowthData::GetNextValue(int statIndex) const {
  return Rows().at(statIndex).increaseValue * (static_cast<float>(GetLevel(statIndex)) + 1);
}

bool RuneGrowthData::IsMaxLevel(int statIndex) const { return GetLevel(statIndex) >= Rows().at(statIndex).maxLevel; }

bool RuneGrowthData::IsEnableLevelUp(int statIndex) const {
  return !IsMaxLevel(statIndex) && GetRuneAmount(statIndex) >= 1;
}

bool RuneGrowthData::IsRuneExist() const {
  for (int slot = 0; slot < CountOf(Rows()); ++slot) {
    if (IsEnableLevelUp(slot)) return true;
  }
  return false;
}

int RuneGrowthData::GetProbability(int slotIndex) const {
  // The index is checked first because IsMaxLevel throws for a slot outside the table.
  const bool hasNextLevel = HasIndex(Rows(), slotIndex) && !IsMaxLevel(slotIndex);
  // A level without a row in the chance table counts as no chance, where GetCost alone would
  // throw.
  return hasNextLevel && HasIndex(Chances(), GetLevel(slotIndex)) ? GetCost(slotIndex) : 0;
}

bool RuneGrowthData::TryLevelUp(int statIndex) {
  if (!IsEnableLevelUp(statIndex)) return false;
  // The rune is spent before the roll and is gone even if that fails, so a false result does not
  // mean that nothing has changed.
  ConsumeRune(statIndex);
  if (!UtilCode::GetChance(GetProbability(statIndex))) return false;

  ++_levels[statIndex];
  CalculateStat();
  Analytics().SOFT_CURRENCY_SPENT(1, "Rune", RuneName(statIndex), "RuneGrowth", Format("RuneGrowth_{0:D2}", statIndex));
  RefreshEvent::Trigger(Enum_RefreshEventType::PlayerGrowth);
  return true;
}

void RuneGrowthData::ConsumeRune(int statIndex) {
  // The check for a positive count keeps the stock from going below 0.
  if (HasIndex(_counts, statIndex) && _counts[statIndex] > 0) --_counts[statIndex];
}

void RuneGrowthData::AddRune(int amount, std::vector<Reward>& rewards) {
  // Whatever the caller had in the list is dropped; an amount of 0 or less leaves it empty.
  rewards.clear();
  const int slots = static_cast<int>(Rows().size());
  int rest = amount;
  for (int slot = 0; slot < slots; ++slot) {
    // The mean is an even split of what is left over the slots still to come. With 10 runes and
    // three slots it is 3.33; if the first draws 4, the second has a mean of 3, and if that draws
    // 2, the last gets 4.
    const float evenShare = static_cast<float>(rest) / static_cast<float>(slots - slot);
    // The last slot takes all that is left, so the shares add up to `amount`.
    const int drawn = slot == slots - 1 ? rest : Saturate<int>(UtilCode::GetGaussianRandom(evenShare, kShareSpread));
    const int share = std::min(rest, drawn);
    // A draw below 1 gives the slot nothing, and its part stays in `rest` for the later slots.
    if (share < 1) continue;

    Increase(_counts.at(slot), share);
    rewards.emplace_back(Enum_RewardType::Rune, slot, share);
    rest -= share;
  }
  for (const Reward& reward : rewards) {
    Analytics().SOFT_CURRENCY_EARNED(reward.Amount, "Rune", RuneName(reward.Index), "Dungeon", "Dungeon_Tower");
  }
}

}  // namespace raxen
