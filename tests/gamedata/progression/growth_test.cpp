/*
 * Checks the ways a player grows outside of equipment and skills: gold upgrades, mastery points,
 * runes and promotion ranks. Tests shape the spec tables, load a player, spend currency and
 * compare the final stats, which combine all these sources. Several restart from a save, because
 * stats must then be rebuilt from stored levels rather than carried over.
 */
#include "gamedata/progression/gold_growth_data.h"
#include "gamedata/progression/progression_test.h"
#include "gamedata/progression/promotion_data.h"
#include "gamedata/progression/rune_growth_data.h"
#include "gamedata/progression/rune_manager.h"
#include "gamedata/progression/stat_growth_data.h"
#include "gamedata/save/costume_data.h"
#include "gamedata/save/stage_data.h"

namespace raxen {
namespace {

using testing::ElementsAre;

class GrowthTest : public ProgressionTest {
 protected:
  static GoldGrowthData& Gold() { return PlayerDataManager::GoldGrowthData(); }
  static StatGrowthData& Mastery() { return PlayerDataManager::StatGrowthData(); }
  static RuneGrowthData& Runes() { return PlayerDataManager::RuneGrowthData(); }
  static PromotionData& Rank() { return PlayerDataManager::PromotionData(); }
};

TEST_F(GrowthTest, GoldLevelsCostTheirOwnRowAndTakeTheValueOfTheNext) {
  constexpr Enum_UpgradeStat kAttack = Enum_UpgradeStat::attackLevel;
  LoadPlayer();
  EXPECT_EQ(Gold().GetPrice(kAttack), 100);
  EXPECT_EQ(Gold().GetNextStatValue(kAttack), 20);
  // Runs until an upgrade is refused. At the last level the price is 0, so the refusal must come
  // from the level, or this would never end.
  while (Gold().TryLevelUp(kAttack)) {
  }
  EXPECT_EQ(Gold().GetLevel(kAttack), 3);
  EXPECT_EQ(Gold().GetPrice(kAttack), 0);
  // The row of level 3 gives 30, on top of a base of 10.
  EXPECT_EQ(FinalStat(Enum_StatType::Damage), 30 + 10);
  EXPECT_EQ(Progress(Enum_QuestTrigger::LevelUpGoldGrowth), 2);
  EXPECT_FALSE(Gold().TryLevelUp(Enum_UpgradeStat::Count));
}

TEST_F(GrowthTest, EachGoldPercentageFollowsItsOwnTable) {
  // Returns a reference to the row of level 2, since a copy would lose the value assigned to it.
  // The resize makes sure that index 2 exists.
  const auto levelTwo = [](auto& table) -> auto& {
    table.resize(3);
    return table[2];
  };
  levelTwo(tables.SpecCriticalProbGrowth).criticalChancePercentage = 2;
  levelTwo(tables.SpecCriticalDamGrowth).criticalDamagePercentage = 3;
  levelTwo(tables.SpecDrainLife).drainLifePercentage = 4;
  levelTwo(tables.SpecSuperCriticalProbGrowth).criticalChancePercentage = 5;
  levelTwo(tables.SpecSuperCriticalDamGrowth).criticalDamagePercentage = 6;
  LoadPlayer();
  for (int id = 2; id <= 6; ++id) ASSERT_TRUE(Gold().TryLevelUp(static_cast<Enum_UpgradeStat>(id)));

  SaveAndRestart();
  using enum Enum_StatType;
  for (int id = 2;
       auto stat : {CriticalChance, CriticalDamage, HealthSteal, SuperCriticalChance, SuperCriticalDamage}) {
    EXPECT_EQ(Gold().GetLevel(static_cast<Enum_UpgradeStat>(id)), 2);
    // Each table was given its upgrade's id as its value, so a mixed-up table shows at once. The
    // increment moves on to the next upgrade and must stay in the last check of the loop.
    EXPECT_EQ(FinalStat(stat), id++);
  }
}

TEST_F(GrowthTest, MasteryStopsAtItsPointsAndCapAndAResetRefundsAll) {
  tables.SpecLevelUpStatGrowth[0].costPerLevel = 3;
  tables.SpecLevelUpStatGrowth[0].maxLevel = 3;
  tables.SpecLevelUpStatGrowth[1].requireLevel = 2;
  tables.SpecLevelUpStatGrowth[1].defaultValue = 1;
  LoadPlayer();
  SetAmount(Enum_CurrencyType::LevelUpStat, 7);
  EXPECT_FALSE(Mastery().TryLevelUp(1));
  // The default value of 1 does not count while the stat has no level.
  EXPECT_EQ(Mastery().Stat[Enum_StatType::MoveSpeed], 0);
  // Seven points at 3 a level buy two levels and leave 1, too little for the third.
  EXPECT_TRUE(Mastery().TryMaxLevelUp(0));
  EXPECT_THAT(analytics.Take(), ElementsAre("SOFT_CURRENCY_SPENT 6 Mastery Point - Mastery Mastery_00"));
  EXPECT_FALSE(Mastery().TryLevelUp(0));

  // An amount far beyond the range of int must still be limited by the cap: level 2 of 3 leaves
  // one try.
  SetAmount(Enum_CurrencyType::LevelUpStat, 1e30);
  EXPECT_EQ(Mastery().GetEnableTryCount(0), 1);
  SetAmount(Enum_CurrencyType::LevelUpStat, 10);
  Mastery().TryMaxLevelUp(0);
  EXPECT_EQ(FinalStat(Enum_StatType::Damage), 20 + 3 * 5);

  Mastery().ResetStatPoint();
  // The 7 points left plus 3 levels * 3 points.
  EXPECT_EQ(Amount(Enum_CurrencyType::LevelUpStat), 16);
  EXPECT_EQ(FinalStat(Enum_StatType::Damage), 20);
  EXPECT_EQ(Mastery().ResetCount, 1);
}

TEST_F(GrowthTest, EveryRuneIsHandedOutAndAFailedTrySpendsOne) {
  tables.SpecPlayerRuneGrowth.resize(4);
  tables.SpecPlayerRuneCost[1].cost = 0;
  LoadPlayer();
  std::vector<Reward> rewards;
  for (int amount = 0; amount <= 40; ++amount) {
    // The same list is passed each time, so the totals match only if AddRune drops the old
    // entries. For an amount of 0 the list stays empty.
    Runes().AddRune(amount, rewards);
    double total = 0;
    for (const Reward& reward : rewards) total += reward.Amount;
    EXPECT_EQ(total, amount);
    EXPECT_THAT(rewards, testing::Each(testing::Field(&Reward::Amount, testing::Ge(1))));
  }
  const int held = Runes().GetRuneAmount(0);
  // The amounts 0 to 40 add up to 820, spread at random over four runes, so about 205 each.
  EXPECT_NEAR(held, 820 / 4, 60);

  EXPECT_TRUE(Runes().TryLevelUp(0));
  EXPECT_FALSE(Runes().TryLevelUp(0));
  // Both tries spend a rune, though only the first raises the level.
  EXPECT_EQ(Runes().GetRuneAmount(0), held - 2);
  EXPECT_EQ(Runes().GetLevel(0), 1);
}

TEST_F(GrowthTest, ATimedRuneNeverHasLessThanNoTimeLeft) {
  RuneInfo& info = RuneManager::Instance().m_RuneInfo;
  info.GoldRuneRemainTime = 5;
  info.SpeedRuneRemainTime = -5;
  info.ValidCheck();
  EXPECT_EQ(std::pair(info.GoldRuneRemainTime, info.SpeedRuneRemainTime), std::pair(5.0, 0.0));
}

TEST_F(GrowthTest, PromotionNeedsEveryUpgradeAndTheStage) {
  LoadPlayer();
  SetAmount(Enum_CurrencyType::PromotionStone, 1000);
  PlayerDataManager::StageData().HighestStageLevel = 1;
  EXPECT_TRUE(Rank().TryUpgradeLevelUp(0));
  EXPECT_FALSE(Rank().TryUpgradeLevelUp(0));
  EXPECT_FALSE(Rank().TryChallenge());
  EXPECT_TRUE(Rank().TryUpgradeLevelUp(1));
  EXPECT_TRUE(Rank().TryChallenge());
  EXPECT_THAT(battles.Take(), ElementsAre("BattleInitialize Promotion 0 True"));

  // Clearing the battle raises the rank, doubles the damage and hands out costume 1. The upgrades
  // start over for the new rank, so both can be bought a second time.
  Rank().OnClearPromotionBattle(0);
  EXPECT_TRUE(PlayerDataManager::CostumeData().IsOwned(1));
  EXPECT_EQ(FinalStat(Enum_StatType::Damage), 20 * 2);
  EXPECT_TRUE(Rank().TryUpgradeLevelUp(0) && Rank().TryUpgradeLevelUp(1));
  EXPECT_EQ(Amount(Enum_CurrencyType::PromotionStone), 1000 - 2 * (50 + 100));
  EXPECT_FALSE(Rank().IsEnableChallenge());

  // This battle is not the next one for rank 1, so it leaves the rank alone.
  Rank().OnClearPromotionBattle(2);
  EXPECT_EQ(Rank().CurrentPromotionLevel(), 1);
}

TEST_F(GrowthTest, PromotionOptionsOpenByRankAndCountAfterARestart) {
  LoadPlayer();
  SetAmount(Enum_CurrencyType::Dice, 30);
  PromotionDiceStatContainer& dice = Rank().PromotionDiceStatContainer;
  // No slot is open before the first promotion, and the refused roll spends no dice.
  EXPECT_FALSE(dice.TryRoll(false));
  Rank().OnClearPromotionBattle(0);
  EXPECT_TRUE(dice.TryRoll(false));
  EXPECT_TRUE(dice.DiceSlotList[1].IsEmpty);

  Rank().OnClearPromotionBattle(1);
  dice.DiceSlotList[0].ToggleLock();
  EXPECT_TRUE(dice.TryRoll(false));
  EXPECT_EQ(Amount(Enum_CurrencyType::Dice), 0);
  SaveAndRestart();
  // Rank 2 triples the base of 20, and the locked and the new option add 0.5 each: 20 * 3 * 2 =
  // 120.
  EXPECT_EQ(FinalStat(Enum_StatType::Damage), 20 * 3 * (1 + 0.5 + 0.5));

  // With one rank fewer in the table, the saved rank 2 is lowered to 1. Its second option then
  // stops counting, which leaves 20 * 2 * 1.5 = 60.
  tables.SpecPromotion.pop_back();
  SaveAndRestart();
  EXPECT_EQ(Rank().CurrentPromotionLevel(), 1);
  EXPECT_EQ(FinalStat(Enum_StatType::Damage), 20 * 2 * (1 + 0.5));
}

}  // namespace
}  // namespace raxen
