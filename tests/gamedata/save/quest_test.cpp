/*
 * Checks how quests and the guide chain gather progress, pay out and report their claims. Quests
 * advance by trigger and are claimed by type and position, whereas the guide has one current task
 * at a time and moves on with each claim. Some guide tasks take their progress from the player's
 * state instead of the counter. The restarts follow directly on a claim, without a save by the
 * test, to show that claims store themselves.
 */
#include <algorithm>
#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "gamedata/save/all_parts.h"
#include "support/player_test.h"

namespace raxen {
namespace {

using enum Enum_QuestType;
using testing::ElementsAre;
using testing::IsEmpty;
using Player = PlayerDataManager;

constexpr Enum_QuestTrigger kKill = Enum_QuestTrigger::MonsterKillCount;
constexpr Enum_CurrencyType kGem = Enum_CurrencyType::Gem;
constexpr Enum_CurrencyType kGold = Enum_CurrencyType::Gold;

class QuestTest : public PlayerTest {
 protected:
  void AddQuest(Enum_QuestType type, Enum_QuestTrigger trigger, int require, Enum_CurrencyType pays, int amount) {
    SpecQuest quest;
    quest.questType = type == Loop ? 2 : static_cast<int>(type);
    // Numbers the quest within its own type, so rows added as Daily, Daily, Weekly get 0, 1, 0.
    // The count has to be taken before the row is pushed, or the quest would count itself.
    quest.fieldID = static_cast<int>(std::ranges::count(tables.SpecQuest, quest.questType, &SpecQuest::questType));
    quest.trigger = trigger;
    quest.requireProgress = require;
    quest.rewardIndex = static_cast<int>(pays);
    quest.rewardCount = amount;
    tables.SpecQuest.push_back(quest);
  }

  /// A task of the guide chain that pays 30 gems.
  void AddTask(Enum_GuideType type, int require) {
    SpecGuideQuest& task = tables.SpecGuideQuest.emplace_back();
    task.type = type;
    task.requireProgress = require;
    task.rewardCount = 30;
  }
};

TEST_F(QuestTest, ALoopQuestPaysEveryWholeMultiple) {
  // Three payments make 3e9, more than an int can hold. The balance is a double and keeps the full
  // sum, while the analytics event stops at 2147483647.
  AddQuest(Loop, kKill, 10, kGold, 1'000'000'000);
  // A requirement of 0 must not end in a division by zero; the claim below succeeds with no
  // progress at all.
  AddQuest(Loop, Enum_QuestTrigger::Gacha, 0, kGold, 1);
  LoadPlayer();
  QuestData& quests = Player::QuestData();
  // 37 holds three whole tens, so one claim pays three times and keeps 7.
  quests.ProgressQuest(kKill, 37);
  EXPECT_TRUE(quests.TryClearQuest(Loop, 0));
  EXPECT_EQ(Amount(kGold), 3e9);
  EXPECT_EQ(quests.GetProgress(Loop, 0), 7);
  EXPECT_THAT(analytics.Take(),
              ElementsAre("QUEST_COMPLETED Loop 0", "SOFT_CURRENCY_EARNED 2147483647 Gold - Quest Quest_Loop"));
  // Quest 0 has only 7 of 10 left, and the other two positions have no quest.
  for (int refused : {0, 2, -1}) EXPECT_FALSE(quests.TryClearQuest(Loop, refused));
  EXPECT_TRUE(quests.TryClearQuest(Loop, 1));

  // 7 + INT_MAX would overflow, so the progress stops at INT_MAX.
  quests.ProgressQuest(kKill, INT_MAX);
  EXPECT_EQ(quests.GetProgress(Loop, 0), INT_MAX);
}

TEST_F(QuestTest, ClaimingAllMergesTheRewardsAndTakesWhatTheClaimsOpen) {
  AddQuest(Daily, kKill, 1, kGem, 50);
  // Stays unfinished at 2 of 9, so its 1000 gems must be missing from the rewards.
  AddQuest(Daily, kKill, 9, kGem, 1000);
  AddQuest(Daily, kKill, 2, kGold, 7);
  // Can be claimed only once the claims of quests 0 and 2 have counted, so claiming all has to
  // pick up what it opens on the way. Its own claim is the third, which completes the weekly
  // quest.
  AddQuest(Daily, Enum_QuestTrigger::ClearDaily, 2, kGem, 30);
  AddQuest(Weekly, Enum_QuestTrigger::ClearDaily, 3, kGem, 5);
  LoadPlayer();
  QuestData& quests = Player::QuestData();
  // With nothing to claim the answer is the first loop quest, even though the table has none.
  EXPECT_EQ(quests.GetCurrentShownQuest(), std::pair(Loop, 0));
  quests.ProgressQuest(kKill, 2);
  EXPECT_EQ(quests.GetCurrentShownQuest(), std::pair(Daily, 0));

  quests.TryClearAllQuest(Daily);
  EXPECT_THAT(ui.Take(), ElementsAre("Rewards"));
  // The popup adds up equal currencies, 50 + 30 = 80 gems, whereas analytics reports each claim by
  // itself.
  EXPECT_THAT(ui.rewards, ElementsAre(Reward(kGem, 80), Reward(kGold, 7)));
  EXPECT_THAT(analytics.Take(),
              ElementsAre("QUEST_COMPLETED Daily 0", "HARD_CURRENCY_EARNED 50 Quest Quest_Daily",
                          "QUEST_COMPLETED Daily 2", "SOFT_CURRENCY_EARNED 7 Gold - Quest Quest_Daily",
                          "QUEST_COMPLETED Daily 3", "HARD_CURRENCY_EARNED 30 Quest Quest_Daily"));
  EXPECT_FALSE(quests.IsEnableClearExist(Daily));
  EXPECT_EQ(quests.GetCurrentShownQuest(), std::pair(Weekly, 0));

  Restart();
  ASSERT_TRUE(LoadStoredPlayer());
  EXPECT_THAT(Player::QuestData().DailyClear, ElementsAre(true, false, true, true));
  EXPECT_EQ(Amount(kGold), 7);
}

TEST_F(QuestTest, AGuideTaskCountsOnlyItsOwnActionAndIsPaidOnceEvenAcrossAKill) {
  AddTask(Enum_GuideType::Guide_Monster, 2);
  AddTask(Enum_GuideType::Guide_PromotionGrowth_Promotion, 0);
  LoadPlayer();
  // Progress of another type than the current task's is dropped without even a refresh.
  Player::GuideData().ProgressGuide(Enum_GuideType::Guide_Raxen_Auto, 5);
  EXPECT_THAT(TakeRefreshes(), IsEmpty());
  Player::GuideData().ProgressGuide(Enum_GuideType::Guide_Monster, 1);
  EXPECT_FALSE(Player::GuideData().TryClearGuide());
  Player::GuideData().ProgressGuide(Enum_GuideType::Guide_Monster, 1);
  EXPECT_TRUE(Player::GuideData().TryClearGuide());
  EXPECT_THAT(analytics.Take(),
              ElementsAre("HARD_CURRENCY_EARNED 30 Quest Quest_Guide", "GUIDE_MISSION_CLEAR 30 0 Currency 0",
                          "INITIAL_LAUNCH_FUNNEL 6", "PROGRESS 3"));

  Restart();
  ASSERT_TRUE(LoadStoredPlayer());
  GuideData& guide = Player::GuideData();
  EXPECT_EQ(Amount(kGem), 30);
  // The gems and the step to the next task were stored together, so the first task cannot be paid
  // a second time.
  EXPECT_EQ(std::pair(guide.CurrentGuideIndex, guide.CurrentProgress), std::pair(1, 0));

  EXPECT_TRUE(guide.TryClearGuide());
  EXPECT_EQ(Amount(Enum_CurrencyType::Dice), 100);
  EXPECT_EQ(analytics.Take().back(), "INITIAL_LAUNCH_FUNNEL 7");
  // Past the end of the chain the progress reads INT_MAX, but there is no task left to claim.
  EXPECT_EQ(guide.GetProgress(), INT_MAX);
  EXPECT_FALSE(guide.TryClearGuide());
}

TEST_F(QuestTest, TheClaimsAtTheMilestonesOfTheChainReportTheNewcomersProgress) {
  // A requirement of 0 lets each task be claimed without any play.
  for (int task = 0; task < 33; ++task) AddTask(Enum_GuideType::Guide_PromotionGrowth_Promotion, 0);
  LoadPlayer();
  std::vector<std::pair<int, std::string>> reported;
  for (int task = 0; task < 33; ++task) {
    ASSERT_TRUE(Player::GuideData().TryClearGuide());
    // Taking the events after each claim ties a report to the zero-based task that caused it. The
    // last milestone is task 31; task 32 shows that finishing the chain adds none.
    for (const std::string& event : analytics.Take()) {
      if (event.starts_with("PROGRESS")) reported.emplace_back(task, event);
    }
  }
  EXPECT_THAT(reported,
              ElementsAre(std::pair(0, "PROGRESS 3"), std::pair(2, "PROGRESS 4"), std::pair(3, "PROGRESS 5"),
                          std::pair(7, "PROGRESS 6"), std::pair(11, "PROGRESS 7"), std::pair(13, "PROGRESS 8"),
                          std::pair(17, "PROGRESS 9"), std::pair(23, "PROGRESS 10"), std::pair(31, "PROGRESS 11")));
}

TEST_F(QuestTest, SomeGuideTasksReadThePlayerInsteadOfCounting) {
  using enum Enum_GuideType;
  // The expected progress before and after the actions below. A 77 means that the counter is
  // shown; another number was read from the player. Wearing equipment and entering the promotion
  // battle show the counter at first and the player's state later.
  struct Case {
    Enum_GuideType type;
    int fresh;
    int played;
  };
  // A counted progress is 77 throughout.
  const Case cases[] = {
      {Guide_GoldGrowth_Damage, 1, 5},    {Guide_GoldGrowth_Health, 1, 6},
      {Guide_Equipment_Equip, 77, 1},     {Guide_Gacha_Weapon, 0, 10},
      {Guide_Gacha_Ring, 0, 11},          {Guide_Gacha_Skill, 0, 13},
      {Guide_Gacha_Gauntlet, 0, 14},      {Guide_LevelGrowth_Damage, 0, 3},
      {Guide_Skill_Equip, 0, 1},          {Guide_PromotionGrowth_LevelUpAll, 0, 1},
      {Guide_StageClear, 0, 9},           {Guide_PromotionGrowth_BattleEnter, 77, 1},
      {Guide_Skill_Auto, 77, 77},         {Guide_PromotionGrowth_Promotion, 0, 2},
      {Guide_PromotionGrowth_Dice, 0, 1},
  };
  for (const Case& task : cases) AddTask(task.type, 1);
  LoadPlayer();
  // Moves the index by hand instead of claiming, which relies on the guide rows having the order
  // of the cases. Both fields are set anew because this runs twice, with the player's actions in
  // between.
  const auto expectProgress = [&](int Case::*expected) {
    GuideData& guide = Player::GuideData();
    guide.CurrentProgress = 77;
    guide.CurrentGuideIndex = 0;
    for (const Case& task : cases) {
      EXPECT_EQ(guide.GetProgress(), task.*expected) << "task " << guide.CurrentGuideIndex;
      ++guide.CurrentGuideIndex;
    }
  };
  expectProgress(&Case::fresh);

  Player::GoldGrowthData().attackLevel = 5;
  Player::GoldGrowthData().healthLevel = 6;
  Player::EquipmentData().AddEquipment(Enum_EquipmentType::Weapon, 1, 1);
  Player::EquipmentData().TryEquip(Enum_EquipmentType::Weapon, 1);
  // The numbers differ so that a task reading the wrong counter is noticed. The 12 in the middle
  // belongs to none of the cases.
  Player::GachaData().GachaCount = {10, 11, 12, 13, 14};
  SetAmount(Enum_CurrencyType::LevelUpStat, 3);
  Player::StatGrowthData().TryMaxLevelUp(0);
  Player::SkillData().TryEquip(0, 0, 0);
  Player::StageData().HighestStageLevel = 9;
  // Clearing promotion battle 1 gives a progress of 2, one more than its zero-based index.
  Player::PromotionData().OnClearPromotionBattle(1);
  SetAmount(Enum_CurrencyType::Dice, 10);
  Player::PromotionData().PromotionDiceStatContainer.TryRoll(true);
  expectProgress(&Case::played);
}

}  // namespace
}  // namespace raxen
