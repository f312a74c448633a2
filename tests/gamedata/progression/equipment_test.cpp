/*
 * Checks how owned equipment gains levels, merges, is worn, rolls options and is saved, by driving
 * the player's live data. A test usually edits the spec tables first, then calls LoadPlayer, and
 * only then acts on the items. Results are read from item getters, final stats, quest counters and
 * the recorded analytics, UI calls and refreshes. Those records are emptied when taken, so a check
 * sees what happened since the last take.
 */
#include <nlohmann/json.hpp>

#include "engine/core/random.h"
#include "gamedata/ports/set_skill_port.h"
#include "gamedata/progression/equipment_data.h"
#include "gamedata/progression/progression_test.h"
#include "gamedata/save/alarm_manager.h"

namespace raxen {
namespace {

using enum Enum_EquipmentType;
using testing::ElementsAre;
using testing::IsEmpty;

class EquipmentTest : public ProgressionTest {
 protected:
  static EquipmentData& Items() { return PlayerDataManager::EquipmentData(); }
  // Uses the weapon index as the table position with no offset, which holds only while the weapon
  // rows come first.
  SpecEquipment& WeaponRow(int index) { return tables.SpecEquipment[index]; }
};

TEST_F(EquipmentTest, OwningGivesStatsOnceAndNothingComesOfAnAmountOfZero) {
  WeaponRow(1).ownStat2Type = Enum_StatType::MoreExp;
  WeaponRow(1).ownStat2Value = 0.25f;
  LoadPlayer();
  Items().AddEquipment(Weapon, 1, 0);
  EXPECT_EQ(Items().GetLevel(Weapon, 1), 0);
  EXPECT_FALSE(Items().TryEquip(Weapon, 1));

  // Three copies in one list give level 1 and a count of 3, so the first copy is counted too. The
  // owned stat stays 0.25 rather than 0.75, and the whole list raises one toast.
  Items().AddEquipmentList(Weapon, {1, 1, 1});
  EXPECT_EQ(Items().GetLevel(Weapon, 1), 1);
  EXPECT_EQ(Items().GetCount(Weapon, 1), 3);
  EXPECT_EQ(FinalStat(Enum_StatType::MoreExp), 0.25);
  EXPECT_TRUE(AlarmManager::Instance().IsNewEquipment(Weapon, 1));
  EXPECT_THAT(ui.Take(), testing::Contains("EquipmentToast Weapon").Times(1));
}

TEST_F(EquipmentTest, LevelsAndForgesAlternateUpToTheMaximum) {
  WeaponRow(0).levelUpCostIncrease = 2;
  WeaponRow(0).mainStatValuePerLevel = 0.25f;
  WeaponRow(0).mainStatValuePerForgedLevel = 4;
  LoadPlayer();
  Items().AddEquipment(Weapon, 0, 1);
  // One stone short of the first price of 10.
  SetAmount(Enum_CurrencyType::EnchantStone, 9);
  EXPECT_FALSE(Items().TryLevelUp(Weapon, 0));

  // The exact price of all 99 level-ups: the first costs 10 and each later one 2 more, so 99 * 10
  // + 2 * (0 + 1 + ... + 98).
  SetAmount(Enum_CurrencyType::EnchantStone, 99 * 10 + 98 * 99);
  SetAmount(Enum_CurrencyType::EquipmentPromotionStone, 55 * 10);
  ASSERT_TRUE(Items().TryLevelUp(Weapon, 0));
  EXPECT_THAT(analytics.Take(), ElementsAre("SOFT_CURRENCY_SPENT 10 EnchantStone - Equipment Equipment_Enhance",
                                            "EQUIPMENT_EARNED Weapon 0 2 Equipment Equipment_Enhance"));
  // A refused step ends the test through ASSERT_TRUE, so the loop cannot spin forever.
  while (!Items().IsMaxLevel(Weapon, 0)) {
    ASSERT_TRUE(Items().IsForgeNext(Weapon, 0) ? Items().TryForgedLevelUp(Weapon, 0) : Items().TryLevelUp(Weapon, 0));
  }
  EXPECT_EQ(Amount(Enum_CurrencyType::EnchantStone) + Amount(Enum_CurrencyType::EquipmentPromotionStone), 0);
  EXPECT_EQ(Progress(Enum_QuestTrigger::LevelUpEquipment), 99);
  EXPECT_EQ(Progress(Enum_QuestTrigger::ForgeEquipment), 10);
  EXPECT_EQ(Items().GetEquipmentDataByType(Weapon)->GetEquipmentMainStat(0), 0.5 + 99 * 0.25 + 10 * 4);
}

TEST_F(EquipmentTest, MergingTakesFiveForOneAndStopsAtTheLastItem) {
  LoadPlayer();
  Items().AddEquipment(Ring, 0, 132);
  // 27 merges would need 135 copies and there are 132. A refused call must take nothing, or the
  // count of 127 below would be off.
  for (int count : {-1, 0, 27}) EXPECT_FALSE(Items().TryGradeUp(Ring, 0, count)) << count;
  EXPECT_TRUE(Items().TryGradeUp(Ring, 0, 1));
  EXPECT_EQ(Items().GetCount(Ring, 0), 127);
  EXPECT_EQ(Items().GetLevel(Ring, 1), 1);

  // Merged copies feed the next step: 127 rings make 25 and leave 2, then 1 + 25 = 26 make 5 and
  // leave 1. The last item keeps its 5, though that is enough for a merge.
  Items().TryAllGradeUp(Ring);
  EXPECT_THAT((std::array{Items().GetCount(Ring, 0), Items().GetCount(Ring, 1), Items().GetCount(Ring, 2)}),
              ElementsAre(2, 1, 5));
  EXPECT_EQ(Progress(Enum_QuestTrigger::GradeUpEquipment), 1 + 25 + 5);
  EXPECT_FALSE(Items().IsEnableGradeExist(Ring));
  EXPECT_FALSE(Items().TryGradeUp(Ring, 2, 1));
}

TEST_F(EquipmentTest, RecommendsTheHighestMainStatAndTiesGoToTheLaterItem) {
  WeaponRow(0).mainStatValue = WeaponRow(1).mainStatValue = 2;
  LoadPlayer();
  EXPECT_FALSE(Items().IsBetterEquipmentExist());
  Items().AddEquipmentList(Weapon, {0, 1, 2});
  // Items 0 and 1 tie at 2, and the later one wins. The main stat works as a bonus on the base
  // damage of 20, hence 20 * (1 + 2).
  EXPECT_TRUE(Items().TryEquipRecommendEquipment());
  EXPECT_EQ(Items().GetEquippedIndex(Weapon), 1);
  EXPECT_EQ(FinalStat(Enum_StatType::Damage), 20 * 3);

  TakeRefreshes();
  EXPECT_FALSE(Items().TryEquip(Weapon, 1));
  EXPECT_THAT(TakeRefreshes(), IsEmpty());
}

TEST_F(EquipmentTest, RollsKeepLocksAndAskBeforeLosingAHighGrade) {
  tables.SpecEquipmentDiceProb.resize(7);
  tables.SpecEquipmentDiceProb[6].prob = 1;
  tables.SpecEquipmentDiceStat[0].statType = Enum_StatType::BossDamage;
  tables.SpecEquipmentDiceStat[0].SSR = 4;
  LoadPlayer();
  SetAmount(Enum_CurrencyType::Dice, 100);
  Items().AddEquipment(Amulet, 2, 1);
  auto& slots = Items().GetDiceStatContainer(Amulet, 2).DiceSlotList;
  // An empty slot cannot be locked.
  slots[0].ToggleLock();
  EXPECT_FALSE(slots[0].IsLock);

  Random::Script({1, 1});
  ASSERT_TRUE(Items().TryRollDiceStat(Amulet, 2));
  // Options count only while the item is worn: both slots hold 4, but the 8 appears after
  // equipping.
  EXPECT_EQ(FinalStat(Enum_StatType::BossDamage), 0);
  Items().TryEquip(Amulet, 2);
  EXPECT_EQ(FinalStat(Enum_StatType::BossDamage), 8);

  slots[0].ToggleLock();
  // The free slot holds a high grade, so the roll waits for a confirmation and spends nothing yet.
  // The script has to be set before pressOk, which performs the roll. It costs 10 with one lock
  // instead of 5, and the result is the kept 4 plus a new 0.25.
  EXPECT_FALSE(Items().TryRollDiceStat(Amulet, 2));
  EXPECT_EQ(Amount(Enum_CurrencyType::Dice), 95);
  Random::Script({0, 0});
  ui.pressOk();
  EXPECT_EQ(Amount(Enum_CurrencyType::Dice), 85);
  EXPECT_EQ(FinalStat(Enum_StatType::BossDamage), 4.25);
  EXPECT_EQ(Progress(Enum_QuestTrigger::RollOptionEquipment), 2);

  // With both slots locked there is nothing left to roll, so no dice are spent.
  slots[1].ToggleLock();
  EXPECT_FALSE(Items().TryRollDiceStat(Amulet, 2));
  EXPECT_EQ(Amount(Enum_CurrencyType::Dice), 85);
}

TEST_F(EquipmentTest, SetsFollowTheOutfitAndCountAfterARestart) {
  struct Hero : SetSkillPort {
    void TryEquipSetSkill(int index) override { skill = index; }
    void UnEquipSetSkill() override { skill = -1; }
    int skill = -1;
  };
  const Hero& hero = Port<SetSkillPort>::Wire<Hero>();
  tables.SpecEquipmentSet.resize(2);
  tables.SpecEquipmentSet[1].fieldId = 1;
  tables.SpecEquipmentSet[1].typeIndex = 2;
  LoadPlayer();
  for (int worn = 0; Enum_EquipmentType type : kEquipmentTypes) {
    Items().AddEquipmentList(type, {1, 2});
    Items().TryEquip(type, 2);
    // Two worn pieces of the set give the cooldown bonus, and four give its skill. The increment
    // sits in this check, so the next line relies on running after it.
    EXPECT_EQ(FinalStat(Enum_StatType::CoolDownReduce), ++worn >= 2 ? 0.15f : 0);
    EXPECT_EQ(hero.skill, worn == 4 ? 1 : -1);
  }
  Items().TryEquip(Ring, 1);
  EXPECT_EQ(hero.skill, -1);

  // Three pieces are still worn, so the bonus must be rebuilt from the save alone.
  SaveAndRestart();
  EXPECT_EQ(FinalStat(Enum_StatType::CoolDownReduce), 0.15f);
}

TEST_F(EquipmentTest, AShortSaveIsPaddedAndKeepsItsStoredShape) {
  LoadPlayer();
  EquipmentData part;
  // Short arrays are filled with zeros up to three items, and the absent types are added by
  // Initialize. Option slots grow with the item: none, one, then two.
  part.FromJson(R"({"_ringTypeData": {"_levels": [4, 0], "_counts": [9], "_equippedIndex": 0}})");
  part.Initialize();
  const auto stored = nlohmann::json::parse(part.ToJson());
  const std::string slot = R"({"StatType": 0, "Grade": 0, "IsLock": false, "IsEmpty": true})";
  EXPECT_EQ(stored.size(), 4u);
  EXPECT_EQ(stored["_ringTypeData"], nlohmann::json::parse(R"({
      "_type": 1, "_levels": [4, 0, 0], "_forgedLevels": [0, 0, 0], "_counts": [9, 0, 0], "_equippedIndex": 0,
      "_diceStatContainers": [{"DiceSlotList": []}, {"DiceSlotList": [)" +
                                                           slot + R"(]},
                              {"DiceSlotList": [)" + slot + "," +
                                                           slot + "]}]}"));
}

}  // namespace
}  // namespace raxen
