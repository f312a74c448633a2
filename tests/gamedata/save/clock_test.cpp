/*
 * Checks what the passing of time does: day and week changes, ticks, automatic saves and the
 * reward for time away. The test clock moves only when told to, either in one step, frame by frame
 * or while the engine is paused. Effects show up once frames run again, so tests advance the clock
 * first and then run frames.
 */
#include "engine/platform/time.h"
#include "engine/storage/preferences.h"
#include "gamedata/save/all_parts.h"
#include "gamedata/save/offline_reward_manager.h"
#include "gamedata/save/time_manager.h"
#include "support/player_test.h"

namespace raxen {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using Player = PlayerDataManager;

class ClockTest : public PlayerTest {
 protected:
  ClockTest() {
    // One quest of each type, in the order that QuestProgress reads them: daily, weekly, loop.
    for (int questType : {0, 1, 2}) tables.SpecQuest.emplace_back().questType = questType;
  }

  void Start() {
    LoadPlayer();
    boot.isReady = true;
    // Lets the first checks after the boot pass, and the analytics they record are then dropped.
    RunSeconds(0.75);
    analytics.Take();
  }

  /// Lets real time pass in one step.
  void Pass(std::chrono::seconds time) {
    clock.Advance(static_cast<double>(time.count()));
    RunFrames(2);
  }

  // Runs no frame itself, so the caller decides how soon after the return the game gets to act.
  void StayAway(std::chrono::seconds time) {
    engine.SetPaused(true);
    clock.Advance(static_cast<double>(time.count()));
    engine.SetPaused(false);
  }

  static void SetQuestProgress() { Player::QuestData().ProgressQuest(Enum_QuestTrigger{}, 5); }
  static std::array<int, 3> QuestProgress() {
    const QuestData& quests = Player::QuestData();
    return {quests.DailyProgress[0], quests.WeeklyProgress[0], quests.LoopProgress[0]};
  }
};

TEST_F(ClockTest, TheDayChangesAMinuteAfterMidnightAndOnlyOnce) {
  Start();
  // The player starts on a Wednesday at noon. The day changes at 00:01, while the time to the next
  // week is counted to Monday 00:00.
  EXPECT_EQ(TimeManager::Instance().GetNextDayRemainTime(), 12h + 1min);
  EXPECT_EQ(TimeManager::Instance().GetNextWeekRemainTime(), 4 * 24h + 12h);
  SetQuestProgress();
  SetAmount(Enum_CurrencyType::Ticket1, 1);
  SetAmount(Enum_CurrencyType::Ticket2, 5);

  // Together with the 0.75 seconds of Start this ends just before 00:01, and the next two seconds
  // cross it.
  Pass(12h + 58s);
  EXPECT_THAT(analytics.Take(), ElementsAre("STATE_INFO"));
  Pass(2s);
  EXPECT_THAT(analytics.Take(),
              ElementsAre("SOFT_CURRENCY_EARNED 3 Ticket1 - Currency Currency_Refill", "SendCachedAppEvent"));
  EXPECT_THAT(QuestProgress(), ElementsAre(0, 5, 5));
  EXPECT_EQ(Amount(Enum_CurrencyType::Ticket2), 5);
  EXPECT_EQ(Player::UserData().dailyVisitCount, 2);
  EXPECT_EQ(Player::UserData().LastSessionDate, DateTime(2025, 1, 2));

  SetQuestProgress();
  Player::Instance().SaveLocalData(eDataType::ALL);
  Restart();
  ASSERT_TRUE(LoadStoredPlayer());
  RunFrames(2);
  // A restart on the same day keeps the daily progress, but it does count as another visit.
  EXPECT_THAT(QuestProgress(), ElementsAre(5, 10, 10));
  EXPECT_EQ(Player::UserData().dailyVisitCount, 3);
}

TEST_F(ClockTest, TheWeekChangesWithTheFirstDayChangeFromMondayOn) {
  Start();
  SetQuestProgress();
  StayAway(4 * 24h);  // Sunday.
  RunFrames(2);
  EXPECT_THAT(QuestProgress(), ElementsAre(0, 5, 5));

  // A start on Tuesday, with Monday missed.
  Player::Instance().SaveLocalData(eDataType::ALL);
  clock.Advance(2 * 24 * 3600);
  Restart();
  ASSERT_TRUE(LoadStoredPlayer());
  RunFrames(2);
  // The weekly progress is reset although no one played on Monday itself.
  EXPECT_THAT(QuestProgress(), ElementsAre(0, 0, 5));
  EXPECT_EQ(Player::UserData().dailyVisitCount, 1);

  SetQuestProgress();
  Pass(24h);
  // Another day change within the same week clears the daily progress alone.
  EXPECT_THAT(QuestProgress(), ElementsAre(0, 5, 10));
}

TEST_F(ClockTest, TicksAndAutoSavesFollowRealTimeFromTheEndOfTheBoot) {
  tables.SpecQuest[2].trigger = Enum_QuestTrigger::SessionTime;
  boot.autoSaveInterval = 0;
  LoadPlayer();
  TimeManager::Instance().AddOnTickCallback(Player::UserData());
  RunSeconds(3);
  EXPECT_EQ(Player::UserData().totalPlayTime, 0);

  boot.isReady = true;
  // A time scale of 0 must not stop the ticks.
  Time::SetScale(0);
  RunSeconds(3.5);
  StayAway(100s);
  RunFrames(2);
  // The 3.5 seconds give three ticks, and the 100 seconds away add none. With an interval of 0
  // each tick also saves, hence three requests.
  EXPECT_EQ(Player::UserData().totalPlayTime, 3);
  EXPECT_EQ(QuestProgress()[2], 3);
  EXPECT_EQ(server.requests.size(), 3u);

  TimeManager::Instance().RemoveOnTickCallback(Player::UserData());
  RunSeconds(1.1);
  EXPECT_EQ(Player::UserData().totalPlayTime, 3);
  // Removing the callback stops the play time, while the quest goes on counting.
  EXPECT_EQ(QuestProgress()[2], 4);
}

TEST_F(ClockTest, TimeAwayCountsFromFiveMinutesToEightHours) {
  Start();
  const std::pair<std::chrono::seconds, std::vector<std::string>> cases[] = {
      {298s, {}}, {300s, {"OfflineReward 300"}}, {10h, {"OfflineReward 28800"}}};
  for (const auto& [away, shown] : cases) {
    // Half a second passes before the check, so start from the beginning of a second.
    TimeManager::Instance().SetServerTime(TimeManager::Instance().ServerUnixTimeInterpolation() + 1);
    StayAway(away);
    RunSeconds(0.6);
    EXPECT_EQ(ui.Take(), shown);
  }

  // A stored time far ahead of the clock makes the time away negative, and that must not show a
  // reward.
  Preferences::SetInt("OFFLINEREWARD", std::numeric_limits<int>::max());
  OfflineRewardManager::Instance().CheckReward();
  EXPECT_THAT(ui.Take(), IsEmpty());
}

TEST_F(ClockTest, LeavingAgainAtOnceForfeitsNothing) {
  Start();
  StayAway(1h);
  // Two frames are less than the half second before the check, so the first hour is still unpaid
  // when the second begins. The prefix allows for a few seconds on top of 7200.
  RunFrames(2);
  StayAway(1h);
  RunSeconds(0.6);
  EXPECT_THAT(ui.Take(), ElementsAre(testing::StartsWith("OfflineReward 720")));
}

TEST_F(ClockTest, TheOfflineRewardPaysWholeDropsOfTheHighestStageAndSurvivesAKill) {
  SpecStage& last = tables.SpecStage.back();
  last.gold = 2'000'000'000;
  last.enchantStone = 4;
  last.enchantStoneProb = 0.25f;
  last.diceProb = 0.0005f;
  last.weaponIndex = 2;
  last.weaponProb = 0.001f;
  last.ringProb = 0.0002f;
  LoadPlayer();
  Player::StageData().HighestStageLevel = 3;

  OfflineRewardManager::Instance().GetReward(3600);
  // Chances are multiplied by the 3600 seconds and rounded down: 1.8 dice become 1, 3.6 weapons 3
  // and 0.72 rings 0. The gold no longer fits a 32-bit integer.
  EXPECT_THAT(ui.rewards,
              ElementsAre(Reward(Enum_CurrencyType::Gold, 7.2e12), Reward(Enum_CurrencyType::EnchantStone, 3600),
                          Reward(Enum_CurrencyType::Dice, 1), Reward(Enum_EquipmentType::Weapon, 2, 3),
                          Reward(Enum_EquipmentType::Ring, 0, 0), Reward(Enum_EquipmentType::Gauntlet, 0, 0),
                          Reward(Enum_EquipmentType::Amulet, 0, 0)));
  // No save is requested here, so the reward must have been stored when it was given. The ring
  // reward of 0 must not make the ring owned.
  Restart();
  ASSERT_TRUE(LoadStoredPlayer());
  EXPECT_EQ(Amount(Enum_CurrencyType::Gold), 7.2e12);
  EXPECT_EQ(Player::EquipmentData().GetCount(Enum_EquipmentType::Weapon, 2), 3);
  EXPECT_EQ(Player::EquipmentData().GetLevel(Enum_EquipmentType::Ring, 0), 0);
}

}  // namespace
}  // namespace raxen
