/*
 * Counts the player's visits and play time, and turns experience into levels. AddExp feeds
 * CheckLevelUp, which pays for levels out of `exp` and hands out points, analytics and refresh
 * events for each one, while `totalExp` only gathers. Initialize registers the part with the
 * clock, whose ticks then add up the seconds played.
 */
#include "gamedata/save/user_data.h"

#include <limits>

#include <algorithm>

#include "engine/core/numeric.h"
#include "framework/refresh_event.h"
#include "gamedata/ports/analytics_port.h"
#include "gamedata/save/content_unlock_manager.h"
#include "gamedata/save/currency_data.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/save/save_archive.h"
#include "gamedata/save/time_manager.h"
#include "gamedata/spec/spec_data_manager.h"

namespace raxen {
namespace {

constexpr double kPointsPerLevel = 3;

const std::vector<SpecEXP>& ExpTable() { return SpecDataManager::Instance().GetSpecEXP(); }

}  // namespace

void UserData::Describe(SaveArchive& archive) {
  STORED(level);
  STORED(exp);
  STORED(totalExp);
  STORED(totalPlayTime);
  STORED(dailyVisitCount);
  STORED(totalSessionCount);
  STORED(payCount);
  STORED(payAmount);
  STORED(LastSessionDate);
}

void UserData::Initialize() {
  // The level serves as an index into the experience table, so a stored 0 or negative one is
  // raised first.
  level = std::max(level, 1);
  AddDailySessionCount();
  totalSessionCount = SaturatingAdd(totalSessionCount, 1);
  TimeManager::Instance().AddOnTickCallback(*this);
}

void UserData::Tick() { totalPlayTime = SaturatingAdd(totalPlayTime, 1); }

void UserData::AddDailySessionCount() { dailyVisitCount = SaturatingAdd(dailyVisitCount, 1); }

void UserData::AddExp(float amount) {
  exp += amount;
  totalExp += amount;
  CheckLevelUp();
}

void UserData::CheckLevelUp() {
  const int levelBefore = level;
  // One gain can pay for several levels. With 250 gathered and rows asking 100 and then 120, `exp`
  // falls to 150 and then 30, for two levels and 6 points.
  while (!IsAtLastLevel()) {
    const float need = ExpTable().at(level).exp;
    if (exp < need) break;
    exp -= need;
    ++level;
    PlayerDataManager::CurrencyData().Add(Enum_CurrencyType::LevelUpStat, kPointsPerLevel);
    Analytics().LEVEL_UP();
    Analytics().SOFT_CURRENCY_EARNED(kPointsPerLevel, "LevelUpStat", "-", "LevelUp", "-");
    RefreshEvent::Trigger(Enum_RefreshEventType::LevelUp);
  }
  // Runs once after the loop, when `level` is final, however many levels were gained.
  if (level != levelBefore) ContentUnlockManager::Instance().TryUnlockContents(Enum_UnlockTrigger::Level);
}

float UserData::GetNextLevelExp() const {
  return IsAtLastLevel() ? std::numeric_limits<float>::max() : ExpTable().at(level + 1).exp;
}

// With ten rows the last level is 9, so below it both `level` and `level + 1` are rows of the
// table. An empty table counts as the last level, which keeps callers from reading it.
bool UserData::IsAtLastLevel() const { return level >= CountOf(ExpTable()) - 1; }

}  // namespace raxen
