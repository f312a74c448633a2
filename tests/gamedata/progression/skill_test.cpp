/*
 * Checks skill copies, levels, the slots they are worn in and the presets that hold those slots.
 * Tests write levels and counts directly or go through SkillData, then look at slots, refreshes
 * and quest progress.
 */
#include "gamedata/progression/progression_test.h"
#include "gamedata/progression/promotion_data.h"
#include "gamedata/progression/skill_data.h"
#include "gamedata/save/alarm_manager.h"

namespace raxen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SkillTest : public ProgressionTest {
 protected:
  static SkillData& Skills() { return PlayerDataManager::SkillData(); }
};

TEST_F(SkillTest, TheFirstCopyBecomesLevelOne) {
  LoadPlayer();
  // Neither an amount of 0 nor an unknown skill may raise the alarm for new skills.
  Skills().AddSkill(1, 0);
  Skills().AddSkill(99, 1);
  EXPECT_FALSE(AlarmManager::Instance().HaveNewSkill());

  Skills().AddSkillList({1, 1});
  // The first copy turns into level 1 and is not counted, so two copies leave a count of 1.
  EXPECT_THAT(Skills().Levels, ElementsAre(0, 1, 0));
  EXPECT_THAT(Skills().Counts, ElementsAre(0, 1, 0));
  EXPECT_THAT(analytics.Take(), ElementsAre("SKILL_EARNED 1 1 Skill"));
  EXPECT_EQ(Progress(Enum_QuestTrigger::LevelUpSkill), 1);
  EXPECT_TRUE(AlarmManager::Instance().IsNewSkill(1));
}

TEST_F(SkillTest, TopGradesCostHalfAndLevelsEndAtTwenty) {
  tables.SpecSkill[0].grade = Enum_ItemGrade::S;
  tables.SpecSkill[1].grade = Enum_ItemGrade::SR;
  LoadPlayer();
  Skills().Levels = {1, 1, 19};
  Skills().Counts = {11, 11, 500};
  EXPECT_TRUE(Skills().TryLevelUpAll());
  // A level normally costs twice its number: 2 + 4 takes skill 0 from 11 copies to 5, and 2 * 19 =
  // 38 takes skill 2 to the end. Skill 1 pays half, 1 + 2 + 3 + 4, and keeps 1.
  EXPECT_THAT(Skills().Levels, ElementsAre(3, 5, 20));
  EXPECT_THAT(Skills().Counts, ElementsAre(5, 1, 462));
  EXPECT_EQ(Progress(Enum_QuestTrigger::LevelUpSkill), 7);
  EXPECT_THAT(TakeRefreshes(), testing::Contains(Enum_RefreshEventType::Skill).Times(1));
  EXPECT_FALSE(Skills().IsEnableLevelUpExist(true));
  EXPECT_FALSE(Skills().TryLevelUpAll());
}

TEST_F(SkillTest, ASkillIsNeverInTwoSlots) {
  LoadPlayer();
  Skills().TryEquip(0, 0, 0);
  // Equipping skill 0 again moves it, which empties slot 0 for skill 1.
  Skills().TryEquip(0, 2, 0);
  Skills().TryEquip(1, 0, 0);
  EXPECT_THAT(Skills().GetEquippedIndex(false), ElementsAre(1, -1, 0, -1));
  Skills().TrySwapSkill(false, 0, 1, 0);
  EXPECT_THAT(Skills().GetEquippedIndex(false), ElementsAre(0, -1, 1, -1));

  TakeRefreshes();
  // Skill 2 is not worn and preset 1 is empty, so both calls change nothing and raise no refresh.
  Skills().TryUnEquip(2, 0);
  Skills().TrySwapSkill(false, 1, 0, 1);
  EXPECT_THROW(Skills().TryEquip(0, 4, 0), std::out_of_range);
  EXPECT_THAT(TakeRefreshes(), IsEmpty());
  EXPECT_THAT(Skills().GetEquippedIndex(false), ElementsAre(0, -1, 1, -1));
}

TEST_F(SkillTest, PresetsAreSeparateAndPromotionOpensSlots) {
  LoadPlayer();
  Skills().TryEquip(0, 0, 3);
  Skills().TryEquip(1, 1, 3);
  // Preset 3 was filled, but the current preset is still the first.
  EXPECT_EQ(Skills().IsAnySkillEquipped(), 0);
  EXPECT_EQ(Skills().GetEmptySlotIndex(0, 3), -1);
  EXPECT_EQ(Skills().GetEmptySlotIndex(2, 3), 0);
  PlayerDataManager::PromotionData().OnClearPromotionBattle(0);
  // The promotion opens a third slot, at index 2.
  EXPECT_EQ(Skills().GetEmptySlotIndex(0, 3), 2);

  EXPECT_FALSE(Skills().TryChangePreset(4));
  EXPECT_FALSE(Skills().TryChangePreset(-1));
  EXPECT_TRUE(Skills().TryChangePreset(3));
  SaveAndRestart();
  EXPECT_TRUE(Skills().IsEquipped(1));
}

}  // namespace
}  // namespace raxen
