/*
 * Checks summons: which items are drawn, what is paid and stored, and how draw counts raise a
 * summon level. The fixture sets weights that leave one possible grade at each level, so tests can
 * name exact results. Draw calls the manager directly, while TryGacha and ReGacha cover the paid
 * path and its repeat. Restarting without an explicit save shows what an operation stored by
 * itself.
 */
#include <climits>

#include "gamedata/progression/equipment_data.h"
#include "gamedata/progression/gacha_data.h"
#include "gamedata/progression/gacha_manager.h"
#include "gamedata/progression/player_life_planner.h"
#include "gamedata/progression/progression_test.h"
#include "gamedata/progression/skill_data.h"

namespace raxen {
namespace {

using enum Enum_GachaType;
using testing::Each;
using testing::ElementsAre;
using testing::Optional;

constexpr Enum_CurrencyType kGem = Enum_CurrencyType::Gem;

/// Summon levels at 0, 100 and 300 draws. Each level draws, and rewards, only the grade of its own number.
class GachaTest : public ProgressionTest {
 protected:
  GachaTest() {
    tables.SpecEquipmentGachaLevel.resize(3);
    tables.SpecEquipmentGachaPercent.resize(3);
    for (int level = 0; int total : {0, 100, 300}) {
      tables.SpecEquipmentGachaLevel[level].requireTotalCount = total;
      tables.SpecEquipmentGachaLevel[level].levelRewardGrade = static_cast<Enum_ItemGrade>(level);
      tables.SpecEquipmentGachaPercent[level].percents.assign(3, 0);
      // A single non-zero weight makes the grade independent of the random number.
      tables.SpecEquipmentGachaPercent[level].percents[level] = 1;
      ++level;
    }
    tables.SpecSkill.resize(15);
    for (int id = 0; id < 15; ++id) tables.SpecSkill[id].fieldID = id;
  }

  static GachaData& Data() { return PlayerDataManager::GachaData(); }
  static GachaResult Draw(Enum_GachaType type, int count, int price = 1) {
    return GachaManager::Instance().Gacha(type, kGem, price, count);
  }
};

TEST_F(GachaTest, ASummonKeepsTheWeightsOfTheLevelItBeganAt) {
  LoadPlayer();
  // The first of the three draws reaches 300 and so level 2, yet all three still use the weights
  // of level 1.
  Data().AddGachaCount(GauntletGacha, 299);
  EXPECT_THAT(Draw(GauntletGacha, 3, 50), Optional(ElementsAre(1, 1, 1)));
  EXPECT_THAT(analytics.Take(),
              ElementsAre("HARD_CURRENCY_SPENT 50 Summon Summon_Gem", "EQUIPMENT_EARNED_GACHA Gauntlet 1 1 3 3"));
  EXPECT_EQ(PlayerDataManager::EquipmentData().GetCount(Enum_EquipmentType::Gauntlet, 1), 3);
  EXPECT_EQ(Progress(Enum_QuestTrigger::Gacha), 3);
  EXPECT_EQ(Data().GetGachaLevel(GauntletGacha), 2);
  // The top level has no next requirement, which is reported as INT_MAX.
  EXPECT_EQ(Data().GetNextRequireExp(GauntletGacha), INT_MAX);
  EXPECT_EQ(Data().GetNextRequireExp(RingGacha), 100);

  EXPECT_FALSE(Draw(Count, 1));
  EXPECT_THAT(TakeErrors(), ElementsAre("Count 가챠가 없습니다."));
}

TEST_F(GachaTest, GradesFollowTheirWeightsAndAMissingItemFallsToALowerOne) {
  // The weights add up to 100. No weapon has the grade of the last one, so its tenth falls to item
  // 2, giving about 2000 of 20000. The tolerance of 250 is almost four standard deviations for the
  // largest group.
  tables.SpecEquipmentGachaPercent[0].percents = {70, 20, 0, 0, 0, 0, 10};
  LoadPlayer();
  const std::vector<int> items = *Draw(WeaponGacha, 20000);
  EXPECT_NEAR(std::ranges::count(items, 0), 14000, 250);
  EXPECT_NEAR(std::ranges::count(items, 1), 4000, 250);
  EXPECT_NEAR(std::ranges::count(items, 2), 2000, 250);
}

TEST_F(GachaTest, TheFirstSkillIsFixedAndOneIsNeverDrawn) {
  tables.SpecSkillGachaPercent[0].percents = {0, 1};
  // Skills 13 and 14 share the only grade with a weight, so 50 draws of nothing but 14 show that
  // 13 is left out. The very first draw is 12 whatever the weights say.
  tables.SpecSkill[13].grade = tables.SpecSkill[14].grade = Enum_ItemGrade::A;
  LoadPlayer();
  EXPECT_THAT(Draw(SkillGacha, 2), Optional(ElementsAre(12, 14)));
  EXPECT_THAT(Draw(SkillGacha, 50), Optional(Each(14)));
}

TEST_F(GachaTest, WhatWasPaidForIsStoredWithThePayment) {
  LoadPlayer();
  SetAmount(kGem, 250);
  EXPECT_TRUE(GachaManager::Instance().TryGacha(SkillGacha, kGem, 100, 1));
  EXPECT_TRUE(GachaManager::Instance().ReGacha());
  // The third summon finds 50 gems for a price of 100. It is refused and sends no request.
  EXPECT_FALSE(GachaManager::Instance().ReGacha());
  EXPECT_EQ(server.requests.size(), 2u);
  const std::string skills = PlayerDataManager::SkillData().ToJson();

  Restart();
  ASSERT_TRUE(LoadStoredPlayer());
  EXPECT_EQ(Amount(kGem), 50);
  EXPECT_EQ(Data().GetGachaCount(SkillGacha), 2);
  EXPECT_EQ(PlayerDataManager::SkillData().ToJson(), skills);
}

TEST_F(GachaTest, FreeSummonsAreLimitedForEachTypeAndDay) {
  LoadPlayer();
  EXPECT_TRUE(Draw(RingGacha, 5, 0));
  // A repeat of a free summon uses up the daily allowance of three as well.
  EXPECT_TRUE(GachaManager::Instance().ReGacha());
  EXPECT_TRUE(Draw(RingGacha, 5, 0));
  EXPECT_FALSE(GachaManager::Instance().ReGacha());

  Restart();
  ASSERT_TRUE(LoadStoredPlayer());
  EXPECT_FALSE(Draw(RingGacha, 5, 0));
  EXPECT_EQ(Data().GetFreeGachaLeft(AmuletGacha), 3);
  // A new day restores the free summons but keeps the draw count of 3 * 5.
  Data().OnNextDay();
  EXPECT_EQ(Data().GetFreeGachaLeft(RingGacha), 3);
  EXPECT_EQ(Data().GetGachaCount(RingGacha), 15);
}

TEST_F(GachaTest, LevelRewardsAreClaimedOneAtATime) {
  LoadPlayer();
  Data().AddGachaCount(AmuletGacha, 300);
  // 300 draws reach level 2, which allows two claims, paid from the rows of levels 0 and 1.
  for (int item : {0, 1}) {
    ASSERT_TRUE(Data().TryClaimGachaLevelReward(AmuletGacha));
    EXPECT_THAT(ui.rewards, ElementsAre(Reward(Enum_RewardType::Amulet, item, 1)));
  }
  EXPECT_FALSE(Data().TryClaimGachaLevelReward(AmuletGacha));
  EXPECT_EQ(Data().LastRewardedAmuletGachaLevel, 2);
}

TEST_F(GachaTest, ThePlannerResumesItsSequence) {
  PlayerLifePlanner::GenerateSeed(7, 0);
  PlayerLifePlanner::Random(0, 3);
  const int second = PlayerLifePlanner::Random(-5, 1000000);
  // The second argument skips draws already made. The skipped draw had another range, so a draw
  // must advance the sequence equally for any range.
  PlayerLifePlanner::GenerateSeed(7, 1);
  EXPECT_EQ(PlayerLifePlanner::Random(-5, 1000000), second);
}

}  // namespace
}  // namespace raxen
