/*
 * Raises the hero's upgrade stats with promotion stones up to the cap of the current rank, and
 * moves the rank on when its battle is won. TryUpgradeLevelUp pays and raises one level; once all
 * are at the cap and the required stage is reached, TryChallenge starts the battle. The rank
 * itself changes later, in OnClearPromotionBattle, which also activates option slots and rebuilds
 * the sheet. The option slots keep their own sheet in PromotionDiceStatContainer, so their values
 * are not part of the `Stat` built here.
 */
#include "gamedata/progression/promotion_data.h"

#include <algorithm>
#include <climits>

#include "engine/core/numeric.h"
#include "framework/format.h"
#include "framework/refresh_event.h"
#include "gamedata/ports/analytics_port.h"
#include "gamedata/ports/battle_port.h"
#include "gamedata/save/content_unlock_manager.h"
#include "gamedata/save/costume_data.h"
#include "gamedata/save/currency_data.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/save/save_archive.h"
#include "gamedata/save/stage_data.h"
#include "gamedata/save/table_access.h"
#include "gamedata/spec/spec_data_manager.h"

namespace raxen {
namespace {

constexpr Enum_CurrencyType kStones = Enum_CurrencyType::PromotionStone;

const std::vector<SpecPromotion>& Ranks() { return SpecDataManager::Instance().GetSpecPromotion(); }
const std::vector<SpecPromotionUpgrade>& Upgrades() { return SpecDataManager::Instance().GetSpecPromotionUpgrade(); }

// Linear in the level: an upgradeValue of 2 and a defaultValue of 5 give 11 at level 3. An index
// outside the table throws.
double UpgradeValueAt(int index, float level) {
  const SpecPromotionUpgrade& row = Upgrades().at(index);
  return row.upgradeValue * level + row.defaultValue;
}

}  // namespace

void PromotionData::Initialize() {
  // CalculateStat reads a level for each row of the table, so the list must have its full length
  // first.
  PadTo(_promotionUpgradeLevels, Upgrades().size());
  // With five ranks a saved 7 becomes 4. The outer max comes last because an empty table gives an
  // upper limit of -1, which must still end as 0.
  _currentPromotionLevel = std::max(std::min(_currentPromotionLevel, static_cast<int>(Ranks().size()) - 1), 0);
  PromotionDiceStatContainer.InitDice(static_cast<int>(_promotionUpgradeLevels.size()));
  // Must follow InitDice, since only slots that exist can be activated. It is needed on each load,
  // as the activation is not stored.
  CheckDiceUnlock();
  CalculateStat();
}

void PromotionData::CalculateStat() {
  Stat.Clear();
  for (int i = 0; i < CountOf(Upgrades()); ++i) Stat[Upgrades()[i].statType] = GetUpgradeStatValue(i);

  if (HasIndex(Ranks(), _currentPromotionLevel)) {
    const SpecPromotion& rank = Ranks()[_currentPromotionLevel];
    // The rank's bonuses are added, because an upgrade above may have set the same stat. The loop
    // assigns, so it has to run first or it would wipe them out.
    Stat[Enum_StatType::Damage] += rank.damage;
    Stat[Enum_StatType::Health] += rank.health;
    Stat[Enum_StatType::RaxenDamage] += rank.raxenDamage;
    Stat[Enum_StatType::RaxenAttackSpeed] += rank.raxenAttackSpeed;
    Stat[Enum_StatType::RaxenCriticalDamage] += rank.raxenCriticalDamage;
    Stat[Enum_StatType::RaxenDuration] += rank.raxenDuration;
  }
  NotifyStatCalculated();
}

void PromotionData::Describe(SaveArchive& archive) {
  STORED(_currentPromotionLevel);
  STORED(_promotionUpgradeLevels);
  STORED(PromotionDiceStatContainer);
}

// Rank 0 activates no slot, and rank 3 the slots 0 to 2.
void PromotionData::CheckDiceUnlock() { PromotionDiceStatContainer.ActiveDiceSlot(_currentPromotionLevel); }

double PromotionData::GetUpgradeStatValue(int statIndex) const {
  return UpgradeValueAt(statIndex, static_cast<float>(GetUpgradeLevel(statIndex)));
}

// Does not look at the cap, so it has an answer even for a stat that cannot rise further at this
// rank.
double PromotionData::GetUpgradeNextStatValue(int statIndex) const {
  return UpgradeValueAt(statIndex, static_cast<float>(GetUpgradeLevel(statIndex)) + 1);
}

int PromotionData::GetUpgradePrice(int index) const {
  if (!HasIndex(Upgrades(), index)) return INT_MAX;
  // The price grows with the level: at 5 stones per level, going from level 3 to 4 costs 20. Large
  // products end at the int limit.
  return Saturate<int>(Upgrades()[index].requrieAmountPerLevel * (std::int64_t{GetUpgradeLevel(index)} + 1));
}

int PromotionData::GetMaxUpgradeLevel() const {
  return HasIndex(Ranks(), _currentPromotionLevel) ? Ranks()[_currentPromotionLevel].upgradeMaxLevel : INT_MAX;
}

int PromotionData::GetRequireStageLevel() const {
  return HasIndex(Ranks(), _currentPromotionLevel) ? Ranks()[_currentPromotionLevel].requireStageLevel : INT_MAX;
}

bool PromotionData::IsEnableLevelUp(int index) const {
  // The index check comes first because GetUpgradeLevel throws for an index outside the list.
  return HasIndex(_promotionUpgradeLevels, index) && GetUpgradeLevel(index) < GetMaxUpgradeLevel() &&
         PlayerDataManager::CurrencyData().IsEnough(kStones, GetUpgradePrice(index));
}

bool PromotionData::IsEnableLevelUpSlotExist() const {
  for (int index = 0; index < CountOf(_promotionUpgradeLevels); ++index) {
    if (IsEnableLevelUp(index)) return true;
  }
  return false;
}

bool PromotionData::TryUpgradeLevelUp(int index) {
  if (!IsEnableLevelUp(index)) return false;
  // Read before the level rises, as the price afterwards is that of the following level.
  const int price = GetUpgradePrice(index);
  if (!PlayerDataManager::CurrencyData().TryConsume(kStones, price)) return false;

  Analytics().SOFT_CURRENCY_SPENT(price, "PromotionStone", "-", "Awakening", Format("Awakening_{0:D1}", index));
  ++_promotionUpgradeLevels[index];
  CalculateStat();
  RefreshEvent::Trigger(Enum_RefreshEventType::PlayerGrowth);
  return true;
}

// One stat below the cap is enough to refuse: with a cap of 10, the levels 10, 10 and 9 do not
// qualify.
bool PromotionData::IsEnableChallenge() const {
  const int cap = GetMaxUpgradeLevel();
  return PlayerDataManager::StageData().HighestStageLevel >= GetRequireStageLevel() &&
         std::ranges::all_of(_promotionUpgradeLevels, [cap](int level) { return level >= cap; });
}

// True means that the battle was started, not that it was won.
bool PromotionData::TryChallenge() {
  if (!IsEnableChallenge()) return false;
  Battles().BattleInitialize(Enum_BattleType::Promotion, _currentPromotionLevel, true);
  return true;
}

void PromotionData::OnClearPromotionBattle(int level) {
  // `level` is the rank the battle was started from. Winning at the last rank changes nothing, as
  // there is no row to move on to.
  if (!HasIndex(Ranks(), std::int64_t{level} + 1)) return;

  // The max keeps a win at an earlier rank from lowering the current one. The costume, the slots
  // and the sheet below all follow from this field, so it is set before them.
  _currentPromotionLevel = std::max(_currentPromotionLevel, level + 1);
  PlayerDataManager::CostumeData().ActivateCostume(Ranks().at(_currentPromotionLevel).rewardSkinIndex);
  CheckDiceUnlock();
  CalculateStat();
  ContentUnlockManager::Instance().TryUnlockContents(Enum_UnlockTrigger::Awaken);
}

}  // namespace raxen
