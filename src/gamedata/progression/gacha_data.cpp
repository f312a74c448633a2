/*
 * Tracks how many draws were made of each summon type and derives the rest from that. The level is
 * not stored: it is looked up from the draw count in the level table, so adding draws is all it
 * takes to level up. Level rewards are claimed one at a time and in order, with a counter for each
 * kind of equipment that follows behind the level. Initialize pads the lists to one entry for each
 * summon type before they are used by index.
 */
#include "gamedata/progression/gacha_data.h"

#include <algorithm>
#include <climits>

#include "framework/debug.h"
#include "framework/format.h"
#include "framework/refresh_event.h"
#include "gamedata/progression/counters.h"
#include "gamedata/save/reward_manager.h"
#include "gamedata/save/save_archive.h"
#include "gamedata/save/table_access.h"
#include "gamedata/spec/spec_data_manager.h"
#include "gamedata/spec/system_value.h"

namespace raxen {
namespace {

/// The claimed level rewards of each equipment summon, by Enum_EquipmentType.
constexpr int GachaData::*kClaimedRewards[] = {
    &GachaData::LastRewardedWeaponGachaLevel, &GachaData::LastRewardedRingGachaLevel,
    &GachaData::LastRewardedAmuletGachaLevel, &GachaData::LastRewardedGauntletGachaLevel};

// Gives a pointer to member rather than a value, so that callers can both read the counter and
// raise it through `this->*`. The table above must keep the order of Enum_EquipmentType.
auto ClaimedRewards(Enum_EquipmentType kind) { return kClaimedRewards[static_cast<int>(kind)]; }

const std::vector<SpecEquipmentGachaLevel>& LevelRows() {
  return SpecDataManager::Instance().GetSpecEquipmentGachaLevel();
}

}  // namespace

std::optional<Enum_EquipmentType> GetGachaEquipmentType(Enum_GachaType type) {
  switch (type) {
    case Enum_GachaType::WeaponGacha:
      return Enum_EquipmentType::Weapon;
    case Enum_GachaType::RingGacha:
      return Enum_EquipmentType::Ring;
    case Enum_GachaType::AmuletGacha:
      return Enum_EquipmentType::Amulet;
    case Enum_GachaType::GauntletGacha:
      return Enum_EquipmentType::Gauntlet;
    default:
      return std::nullopt;
  }
}

// Entries that a save lacks are added, so a summon type new to the save starts without draws.
void GachaData::Initialize() {
  PadTo(GachaCount, static_cast<std::size_t>(Enum_GachaType::Count));
  PadTo(DailyLimit, static_cast<std::size_t>(Enum_GachaType::Count));
}

void GachaData::OnNextDay() { std::ranges::fill(DailyLimit, 0); }

void GachaData::Describe(SaveArchive& archive) {
  STORED(GachaCount);
  STORED(DailyLimit);
  STORED(LastRewardedWeaponGachaLevel);
  STORED(LastRewardedRingGachaLevel);
  STORED(LastRewardedAmuletGachaLevel);
  STORED(LastRewardedGauntletGachaLevel);
}

// Throws for a type outside the list, whereas AddGachaCount ignores one.
int GachaData::GetGachaCount(Enum_GachaType type) const { return GachaCount.at(static_cast<int>(type)); }

void GachaData::AddGachaCount(Enum_GachaType type, int count) {
  const int index = static_cast<int>(type);
  if (HasIndex(GachaCount, index)) Increase(GachaCount[index], count);
}

int GachaData::GetFreeGachaLeft(Enum_GachaType type) const {
  constexpr int kLimit = SystemValue::GACHA_DAILY_LIMIT;
  const int index = static_cast<int>(type);
  // DailyLimit holds the summons already taken, not those left. The clamp keeps the answer between
  // 0 and the limit even if the saved number is out of range.
  return HasIndex(DailyLimit, index) ? kLimit - std::clamp(DailyLimit[index], 0, kLimit) : 0;
}

bool GachaData::TryConsumeFreeGacha(Enum_GachaType type) {
  if (GetFreeGachaLeft(type) == 0) return false;
  // A type outside the list has 0 left and was refused above, so the index needs no further test.
  ++DailyLimit[static_cast<int>(type)];
  return true;
}

int GachaData::GetGachaLevel(Enum_GachaType type) const {
  if (!GetGachaEquipmentType(type)) {
    if (type != Enum_GachaType::SkillGacha) Debug::LogError(Format("{0} 가챠타입이 정의되지 않았습니다.", type));
    return 0;
  }
  // Searches from the last row down for one whose requirement is met. With requirements of 0, 100
  // and 300, 150 draws pass over row 2 and stop at row 1. Row 0 is taken without a test, and an
  // empty table gives 0.
  const auto& rows = LevelRows();
  int level = static_cast<int>(rows.size()) - 1;
  while (level > 0 && rows[level].requireTotalCount > GetGachaCount(type)) --level;
  return std::max(level, 0);
}

int GachaData::GetGachaMaxLevel(Enum_GachaType type) const {
  // This is the number of rows, while GetGachaLevel counts from 0, so the highest level it returns
  // is one less than this.
  return GetGachaEquipmentType(type) ? static_cast<int>(LevelRows().size()) : 0;
}

int GachaData::GetPreRequireExp(Enum_GachaType type) const {
  const int level = GetGachaEquipmentType(type) ? GetGachaLevel(type) : 0;
  if (level < 1) return 0;
  const SpecEquipmentGachaLevel& row = LevelRows()[level];
  // The subtraction is done in 64 bits, so that it cannot overflow before it is narrowed to int.
  return Saturate<int>(std::int64_t{row.requireTotalCount} - row.requireCountFromLastLevel);
}

int GachaData::GetNextRequireExp(Enum_GachaType type) const {
  if (!GetGachaEquipmentType(type)) return 0;
  const int next = GetGachaLevel(type) + 1;
  return HasIndex(LevelRows(), next) ? LevelRows()[next].requireTotalCount : INT_MAX;
}

int GachaData::GetGachaLevelRewardIndex(Enum_GachaType type) const {
  const auto kind = GetGachaEquipmentType(type);
  if (!kind || !HasIndex(LevelRows(), this->*ClaimedRewards(*kind))) return -1;

  // The number of claimed rewards is also the row of the next one: after two claims, row 2 says
  // what is paid. Its grade and star are then matched against the items of the kind, and the first
  // match counts.
  const SpecEquipmentGachaLevel& level = LevelRows()[this->*ClaimedRewards(*kind)];
  const auto& items = SpecDataManager::Instance().GetEquipmentTypeSpecData(*kind);
  const auto item = std::ranges::find_if(items, [&](const SpecEquipment* row) {
    return row->grade == level.levelRewardGrade && row->star == level.levelRewardStarCount;
  });
  return item != items.end() ? static_cast<int>(item - items.begin()) : -1;
}

bool GachaData::IsEnableGetGachaLevelReward(Enum_GachaType type) const {
  const auto kind = GetGachaEquipmentType(type);
  // At level 3 with one reward claimed, two are waiting, and this stays true until both are taken.
  return kind && this->*ClaimedRewards(*kind) < GetGachaLevel(type);
}

bool GachaData::TryClaimGachaLevelReward(Enum_GachaType type) {
  if (!IsEnableGetGachaLevelReward(type)) return false;
  // The index has to be read before the counter goes up, which moves on to the next row. A reward
  // without a matching item is refused here, so the counter does not pass over it.
  const int index = GetGachaLevelRewardIndex(type);
  if (index < 0) return false;

  const Enum_EquipmentType kind = *GetGachaEquipmentType(type);
  ++(this->*ClaimedRewards(kind));
  RewardManager::TryConsume(Reward(kind, index, 1), true);
  RefreshEvent::Trigger(Enum_RefreshEventType::Gacha);
  return true;
}

}  // namespace raxen
