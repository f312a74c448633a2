/*
 * Checks the final stat values held in the player data container as growth, rank, gear, runes and
 * costumes change. Table edits come before LoadPlayer, since the player is built on those tables;
 * the tests then act through the parts of PlayerDataManager and read Stat straight afterwards,
 * without asking for a recalculation. The first test needs no player and covers the arithmetic of
 * Stat alone.
 */
#include "gamedata/save/alarm_manager.h"
#include "gamedata/save/all_parts.h"
#include "support/player_test.h"

namespace raxen {
namespace {

using enum Enum_StatType;
using testing::ElementsAre;
using Player = PlayerDataManager;

class FinalStatsTest : public PlayerTest {
 protected:
  static double Final(Enum_StatType type) { return Player::PlayerDataContainer().Stat[type]; }

  // A failed ASSERT_TRUE leaves only this helper, so the calling test is marked as failed but goes
  // on.
  static void Wear(Enum_EquipmentType type, int index) {
    Player::EquipmentData().AddEquipment(type, index, 1);
    ASSERT_TRUE(Player::EquipmentData().TryEquip(type, index));
  }
};

TEST(StatTest, ArithmeticNeverLeavesANegativeValue) {
  Stat stat, other;
  stat[Damage] = stat[Health] = 10;
  other[Damage] = 50;
  other[Health] = -300;
  // Works on a copy, so each operation starts from 10 and 10 again.
  const auto after = [&](void (Stat::*operation)(const Stat&)) {
    Stat result = stat.Copy();
    (result.*operation)(other);
    return std::pair(result[Damage], result[Health]);
  };
  // Results below zero are cut to 0: 10 + 50 = 60, while 10 - 300 = -290 gives 0.
  EXPECT_EQ(after(&Stat::Plus), std::pair(60.0, 0.0));
  EXPECT_EQ(after(&Stat::Minus), std::pair(0.0, 310.0));
  // The operand counts as a percentage on top of one: 10 * (1 + 50 / 100) = 15, and 10 * (1 - 3) =
  // -20 gives 0. Divide uses the same factor, 1.5.
  EXPECT_EQ(after(&Stat::Multiple), std::pair(15.0, 0.0));
  EXPECT_EQ(after(&Stat::Divide), std::pair(10 / 1.5, 0.0));
  EXPECT_THROW(stat[Count], std::out_of_range);
  EXPECT_THROW(stat[-1], std::out_of_range);
}

TEST_F(FinalStatsTest, EveryPartHasItsPlaceInDamageAndHealthAlsoAfterARestart) {
  // These bonuses come back as the factors 1.125 and 1.25 for owned items. Both have an exact
  // binary form, so widening float to double adds no error.
  tables.SpecEquipment[0].ownStat1Value = 0.125f;
  tables.SpecEquipment[0].ownStat2Type = Health;
  tables.SpecEquipment[0].ownStat2Value = 0.25f;
  tables.SpecCostume[1].statType1 = DamageMultiply;
  tables.SpecCostume[1].statType2 = HealthMultiply;
  tables.SpecCostume[1].statValue2 = 1;
  LoadPlayer();
  EXPECT_EQ(Final(Damage), 20);
  EXPECT_EQ(Final(Health), 200);

  SetAmount(Enum_CurrencyType::LevelUpStat, 1);
  SetAmount(Enum_CurrencyType::Dice, 10);
  ASSERT_TRUE(Player::GoldGrowthData().TryLevelUp(Enum_UpgradeStat::attackLevel));
  ASSERT_TRUE(Player::StatGrowthData().TryLevelUp(0));
  Player::PromotionData().OnClearPromotionBattle(0);
  ASSERT_TRUE(Player::PromotionData().PromotionDiceStatContainer.TryRoll(true));
  Wear(Enum_EquipmentType::Weapon, 0);
  Wear(Enum_EquipmentType::Gauntlet, 1);
  Wear(Enum_EquipmentType::Amulet, 2);
  Wear(Enum_EquipmentType::Ring, 0);
  std::vector<Reward> runes;
  Player::RuneGrowthData().AddRune(100, runes);
  for (int slot : {0, 1, 1}) ASSERT_TRUE(Player::RuneGrowthData().TryLevelUp(slot));

  // Damage comes to 1384.27734375 and health to 7500. The second pass expects the same numbers
  // from what the first pass saved, so a part that is not stored or not applied on loading shows
  // up there.
  for (const char* when : {"in play", "after a restart"}) {
    // Base, rank, rank option, worn items, amulet, owned items, runes, costume.
    EXPECT_DOUBLE_EQ(Final(Damage), (20 + 10 + 5) * 2 * 1.5 * (0.5 + 1 + 1) * 2.5 * 1.125 * 1.5 * 1.25) << when;
    EXPECT_DOUBLE_EQ(Final(Health), (100 + 100) * 2 * 1 * 1.5 * 2.5 * 1.25 * 2 * 2) << when;
    Player::Instance().SaveLocalData(eDataType::ALL);
    Restart();
    ASSERT_TRUE(LoadStoredPlayer());
  }
}

TEST_F(FinalStatsTest, SpeedsRangesRageAndPowerHaveRulesOfTheirOwn) {
  tables.SpecPromotion[0].raxenDamage = 0.5f;
  tables.SpecPromotion[0].raxenAttackSpeed = 1;
  tables.SpecLevelUpStatGrowth.clear();
  for (Enum_StatType type : {MoveSpeed, AttackSpeed, AttackRange, RaxenDamage, CriticalChance, CriticalDamage}) {
    SpecLevelUpStatGrowth& mastery = tables.SpecLevelUpStatGrowth.emplace_back();
    mastery.statType = type;
    mastery.defaultValue = 0.25f;
  }
  LoadPlayer();

  EXPECT_EQ(Final(MoveSpeed), 12.5);
  EXPECT_EQ(Final(AttackSpeed), 1.25);
  EXPECT_EQ(Final(AttackRange), 7);
  EXPECT_EQ(Final(DetectRange), 10);
  EXPECT_EQ(Final(RaxenDamage), 0.5);
  // The sum is 78.125 + 120 + 200 = 398.125.
  EXPECT_EQ(Player::PlayerDataContainer().LastPlayerPower, 20 * 1.25 * 1.25 * 0.25 * 10 + 20 * 1.5 * 2 * 2 + 200);
}

TEST_F(FinalStatsTest, TwoPiecesOfASetAddItsBonusWhileTheyAreWorn) {
  tables.SpecEquipmentSet.emplace_back().typeIndex = 1;
  LoadPlayer();
  Wear(Enum_EquipmentType::Weapon, 1);
  Wear(Enum_EquipmentType::Ring, 1);
  // The expected value must stay a float literal: 0.2f widened to double is not equal to the
  // double 0.2.
  EXPECT_EQ(Final(Evasion), 0.2f);
  // The second ring takes the place of the first, which leaves one piece of the set and no bonus.
  Wear(Enum_EquipmentType::Ring, 2);
  EXPECT_EQ(Final(Evasion), 0);
}

TEST_F(FinalStatsTest, OwnedCostumesCountWhetherWornOrNot) {
  LoadPlayer();
  CostumeData& costumes = Player::CostumeData();
  EXPECT_TRUE(costumes.IsOwned(0));
  // Costume 0 is refused although it is owned, because it is the one being worn. Costume 2 is
  // refused only until it is activated below.
  for (int refused : {0, 2, 3, -1}) EXPECT_FALSE(costumes.TryEquip(refused)) << refused;

  for (int index : {0, 2, 3, -1}) costumes.ActivateCostume(index);
  EXPECT_EQ(Final(MoreGold), 0.5);
  EXPECT_EQ(costumes.EquippedIndex(), 0);
  EXPECT_FALSE(AlarmManager::Instance().IsNewCostume(0));
  EXPECT_TRUE(AlarmManager::Instance().IsNewCostume(2));

  // Empties the recorded events, so that the list below holds just those of TryEquip, in their
  // order.
  TakeRefreshes();
  EXPECT_TRUE(costumes.TryEquip(2));
  EXPECT_THAT(TakeRefreshes(), ElementsAre(Enum_RefreshEventType::Costume, Enum_RefreshEventType::PlayerGrowth,
                                           Enum_RefreshEventType::Stat));
}

}  // namespace
}  // namespace raxen
