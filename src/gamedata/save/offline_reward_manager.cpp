/*
 * Turns the time since a stored stamp into gold, stones, dice and equipment. A pause writes the
 * stamp; the start and each resume run Check, which waits half a second, measures the absence,
 * moves the stamp to now and pays if the absence was long enough. These steps share the stamp in
 * the preferences, so it must be read before it is overwritten.
 */
#include "gamedata/save/offline_reward_manager.h"

#include <algorithm>

#include "engine/async/waits.h"
#include "engine/core/numeric.h"
#include "engine/storage/preferences.h"
#include "gamedata/ports/data_ui_port.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/save/reward_manager.h"
#include "gamedata/save/stage_data.h"
#include "gamedata/save/table_access.h"
#include "gamedata/save/time_manager.h"
#include "gamedata/spec/spec_data_manager.h"

namespace raxen {
namespace {

constexpr int kShortestAbsence = 5 * 60;
constexpr int kLongestAbsence = 8 * 60 * 60;
constexpr double kCheckDelay = 0.5;

int Now() { return Saturate<int>(TimeManager::Instance().ServerUnixTimeInterpolation()); }

int SecondsAway() {
  // Without a stamp the default is the present time, so a first run counts as no absence. A clock
  // that went back gives 0 instead of a negative time, and 40000 seconds away are cut to 28800.
  const std::int64_t last = Preferences::GetInt(OfflineRewardManager::OFFLINEREWARD_UNIXTIME, Now());
  return static_cast<int>(std::clamp<std::int64_t>(Now() - last, 0, kLongestAbsence));
}

}  // namespace

void OfflineRewardManager::Check() { m_CheckCoroutine.Restart(*this, CheckSoon()); }

Task<> OfflineRewardManager::CheckSoon() {
  co_await WaitSeconds(kCheckDelay);
  CheckReward();
}

void OfflineRewardManager::CheckReward() {
  const int second = SecondsAway();
  // Moves the stamp even when nothing is paid, so two absences of 200 seconds do not add up to one
  // of 400.
  SaveCurrentTime();
  if (second >= kShortestAbsence) GetReward(second);
}

void OfflineRewardManager::GetReward(int second) {
  const SpecStage& stage =
      NearestRow(SpecDataManager::Instance().GetSpecStage(), PlayerDataManager::StageData().HighestStageLevel);
  // A chance of 0.25 per kill over 600 seconds yields 150.
  const auto drops = [second](float perKill) { return Saturate<int>(perKill * static_cast<float>(second)); };
  const std::vector<Reward> rewards = {
      Reward(Enum_CurrencyType::Gold, static_cast<double>(second) * stage.gold),
      Reward(Enum_CurrencyType::EnchantStone, drops(stage.enchantStoneProb * static_cast<float>(stage.enchantStone))),
      Reward(Enum_CurrencyType::Dice, drops(stage.diceProb)),
      Reward(Enum_EquipmentType::Weapon, stage.weaponIndex, drops(stage.weaponProb)),
      Reward(Enum_EquipmentType::Ring, stage.ringIndex, drops(stage.ringProb)),
      Reward(Enum_EquipmentType::Gauntlet, stage.gauntletIndex, drops(stage.gauntletProb)),
      Reward(Enum_EquipmentType::Amulet, stage.necklessIndex, drops(stage.necklessProb)),
  };
  RewardManager::TryConsume(rewards, false);
  // The time away is spent already, and hours of earnings should not have to wait for the auto-save.
  PlayerDataManager::Instance().SaveLocalData(eDataType::ALL);
  DataUi().OpenOfflineReward(rewards, second);
}

void OfflineRewardManager::SaveCurrentTime() { Preferences::SetInt(OFFLINEREWARD_UNIXTIME, Now()); }

void OfflineRewardManager::OnApplicationPause(bool isPaused) {
  if (isPaused) {
    _isPaused = true;
    // A reward that is about to be paid is not forfeited by leaving again at once.
    const bool isRewardDue = m_CheckCoroutine.IsRunning() && SecondsAway() >= kShortestAbsence;
    // While a due check still waits, the stamp keeps the earlier departure, and the next check
    // counts from there.
    if (!isRewardDue) SaveCurrentTime();
  } else if (std::exchange(_isPaused, false)) {
    // Only a resume that follows a pause starts a check.
    Check();
  }
}

}  // namespace raxen
