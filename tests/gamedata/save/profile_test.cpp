/*
 * Checks the player's level and stage progress, the gates that open content, the flags on new
 * items and the stored options. The tests drive the singletons directly and compare what the
 * recorders for ui, battles, analytics and refresh events have caught. Taking from a recorder
 * empties it, so each expectation covers the time since the previous take. Restart followed by
 * LoadStoredPlayer shows what outlives the session.
 */
#include <limits>

#include "engine/platform/time.h"
#include "engine/storage/record_file.h"
#include "gamedata/save/alarm_manager.h"
#include "gamedata/save/all_parts.h"
#include "gamedata/save/content_unlock_manager.h"
#include "gamedata/save/option_manager.h"
#include "gamedata/spec/spec_data_manager.h"
#include "support/player_test.h"

namespace raxen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Player = PlayerDataManager;

class ProfileTest : public PlayerTest {
 protected:
  // The tests add their gates before LoadPlayer, so the rows are in place when the player starts.
  void AddGate(Enum_ContentType content, Enum_UnlockTrigger trigger, int condition) {
    tables.SpecContentUnlock.push_back({{content}, content, trigger, condition});
  }

  static ContentUnlockManager& Gates() { return ContentUnlockManager::Instance(); }
};

TEST_F(ProfileTest, OneGainRaisesSeveralLevelsUpToTheLast) {
  AddGate(Enum_ContentType::Rune, Enum_UnlockTrigger::Level, 2);
  AddGate(Enum_ContentType::Summon, Enum_UnlockTrigger::Level, 4);
  LoadPlayer();
  UserData& user = Player::UserData();
  EXPECT_EQ(user.GetNextLevelExp(), 20);

  // The gain of 65 pays for three levels that cost 60 together and leaves 5. Each level brings its
  // own refresh, its own analytics event and 3 points, hence 9, while both gates share one popup.
  user.AddExp(10 + 20 + 30 + 5);
  EXPECT_EQ(std::pair(user.level, user.exp), std::pair(4, 5.0f));
  EXPECT_EQ(Amount(Enum_CurrencyType::LevelUpStat), 9);
  EXPECT_THAT(TakeRefreshes(), testing::Contains(Enum_RefreshEventType::LevelUp).Times(3));
  EXPECT_THAT(analytics.Take(), testing::Contains("SOFT_CURRENCY_EARNED 3 LevelUpStat - LevelUp -").Times(3));
  EXPECT_THAT(ui.Take(), ElementsAre("ContentUnlock Rune Summon"));

  // With the 5 left over there are 1040, of which the step to level 5 takes 40. Level 5 is the
  // last, so the remaining 1000 stay as exp, and the next requirement becomes the largest float,
  // which no normal gain reaches.
  user.AddExp(1035);
  EXPECT_EQ(std::pair(user.level, user.exp), std::pair(5, 1000.0f));
  EXPECT_EQ(user.totalExp, 1100);
  EXPECT_EQ(user.GetNextLevelExp(), std::numeric_limits<float>::max());
}

TEST_F(ProfileTest, StagesAdvanceToTheEndOfTheTableAndCanBeRevisited) {
  tables.SpecStage.resize(100);
  LoadPlayer();
  StageData& stages = Player::StageData();
  stages.StageClear(4);
  EXPECT_THAT(TakeRefreshes(), ElementsAre(Enum_RefreshEventType::Quest, Enum_RefreshEventType::Guide));
  // After stage 4 is cleared, 5 and 6 are both refused, while the earlier stage 2 can be started
  // again.
  for (int refused : {-1, 5, 6}) EXPECT_FALSE(stages.TryStartStage(refused)) << refused;
  EXPECT_TRUE(stages.TryStartStage(2));
  EXPECT_THAT(battles.Take(), ElementsAre("BattleInitialize Stage 2 True"));

  // With 100 rows the last index is 99. StageLevel stops there, while HighestStageLevel goes one
  // further to 100. The repeated clear sets no new best, so three clears report only two.
  stages.StageClear(99);
  stages.StageClear(99);
  EXPECT_EQ(std::pair(stages.StageLevel, stages.HighestStageLevel), std::pair(99, 100));
  EXPECT_THAT(analytics.Take(), ElementsAre("UPDATE_BEST_STAGE", "UPDATE_BEST_STAGE", "PROGRESS 12"));
}

TEST_F(ProfileTest, AGateIsAnnouncedOnceAndIsQuietlyOpenAtTheNextStart) {
  AddGate(Enum_ContentType::TowerDungeon, Enum_UnlockTrigger::Stage, 2);
  LoadPlayer();
  Player::StageData().StageClear(0);
  EXPECT_FALSE(Gates().TryUnlockContents(Enum_UnlockTrigger::Stage));
  // Stages are cleared by zero-based index, so clearing index 1 is what meets the condition of 2.
  Player::StageData().StageClear(1);
  // Meeting the condition is not enough: the gate stays closed until TryUnlockContents runs.
  // Passing true keeps the refusal from showing a popup.
  EXPECT_FALSE(Gates().IsUnlock(Enum_DungeonType::Tower, true));
  EXPECT_TRUE(Gates().TryUnlockContents(Enum_UnlockTrigger::Stage));
  EXPECT_FALSE(Gates().TryUnlockContents(Enum_UnlockTrigger::Stage));
  EXPECT_THAT(ui.Take(), ElementsAre("ContentUnlock TowerDungeon"));

  Player::Instance().SaveLocalData(eDataType::ALL);
  Restart();
  ASSERT_TRUE(LoadStoredPlayer());
  // The gate is open after loading without another call to TryUnlockContents, and nothing is
  // announced again.
  EXPECT_TRUE(Gates().IsUnlock(Enum_DungeonType::Tower, false));
  EXPECT_TRUE(Gates().IsUnlock(Enum_ContentType::None, false));
  // No gate row exists for this content, so it is closed, yet no popup appears even though false
  // is passed.
  EXPECT_FALSE(Gates().IsUnlock(Enum_ContentType::KnightDungeon, false));
  EXPECT_THAT(ui.Take(), IsEmpty());
}

TEST_F(ProfileTest, ALockedContentSaysWhatOpensIt) {
  AddGate(Enum_ContentType::Summon, Enum_UnlockTrigger::Stage, 73);
  AddGate(Enum_ContentType::Rune, Enum_UnlockTrigger::Level, 20);
  AddGate(Enum_ContentType::AwakeningOption, Enum_UnlockTrigger::Awaken, 4);
  LoadPlayer();
  std::vector<LocalizationData> texts;
  // The texts consist of placeholders only, so the popups below show exactly which arguments were
  // filled in, such as Level/20. The text for awakening takes a single argument.
  for (const char* key : {"UIPopup_Content_Lock_StageDesc", "UIPopup_Content_Lock_Desc"}) {
    texts.push_back({key, "{0}/{1}", "{0}/{1}"});
  }
  texts.push_back({"UIPopup_Content_Lock_AwakenDesc", "{0}", "{0}"});
  SpecDataManager::Instance().SetLocalization({texts, std::vector<LocalizationData>()});

  for (const SpecContentUnlock& gate : tables.SpecContentUnlock) EXPECT_FALSE(Gates().IsUnlock(gate.content, false));
  EXPECT_THAT(ui.Take(), ElementsAre("PopupOK UIPopup_Content_Lock Stage/Stage_Difficulty_01 3-3",
                                     "PopupOK UIPopup_Content_Lock Level/20", "PopupOK UIPopup_Content_Lock S"));
}

TEST_F(ProfileTest, NewThingsAreFlaggedUntilTheirScreenCloses) {
  LoadPlayer();
  AlarmManager& alarms = AlarmManager::Instance();
  Player::SkillData().AddSkill(2, 1);
  Player::EquipmentData().AddEquipment(Enum_EquipmentType::Gauntlet, 2, 1);
  // This call flags nothing, as the check on rings below shows; the other two flags are raised by
  // adding the items.
  alarms.EnableEquipmentAlarm(Enum_EquipmentType::Ring, 3);
  EXPECT_TRUE(alarms.IsNewSkill(2));
  EXPECT_TRUE(alarms.HaveNewEquipment(Enum_EquipmentType::Gauntlet));
  EXPECT_FALSE(alarms.HaveNewEquipment(Enum_EquipmentType::Ring));

  alarms.ClearAllEquipmentAlarm();
  EXPECT_FALSE(alarms.HaveNewEquipment(Enum_EquipmentType::Gauntlet));
  EXPECT_TRUE(alarms.HaveNewSkill());
  alarms.ClearAllSkillAlarm();
  EXPECT_FALSE(alarms.HaveNewSkill());
  // The equipment event comes first although the skill was added first, so these events follow the
  // clears and not the additions.
  EXPECT_THAT(ui.Take(), ElementsAre("EquipmentAlarm", "SkillAlarm"));
}

TEST_F(ProfileTest, OptionsSetTheFrameRateAndSurviveARestart) {
  tables.SpecGuideQuest.emplace_back().type = Enum_GuideType::Guide_Skill_Auto;
  LoadPlayer();
  OptionManager& options = OptionManager::Instance();
  EXPECT_EQ(Time::TargetFrameRate(), 45);
  // Two toggles return to the same quality setting, yet the rate is now 60: the 45 at the start
  // belongs to neither quality, since low quality gives 30.
  options.ToggleQualityOption();
  options.ToggleQualityOption();
  EXPECT_EQ(Time::TargetFrameRate(), 60);
  // Switching the option off counts for the guide task too.
  options.ToggleAutoSkill(false);
  EXPECT_EQ(Player::GuideData().CurrentProgress, 1);

  options.ToggleAutoSkill(true);
  options.ToggleAutoRaxenMode(true);
  options.ToggleQualityOption();
  options.ToggleSleepOption();
  options.ToggleVFXOption();
  options.ToggleSFXOption();
  options.ToggleShakeOption();
  options.ToggleBGMOption();
  // No quality setting gives 10, so the 30 after the restart must come from applying the stored
  // option. The test itself asks for no save after the toggles.
  Time::SetTargetFrameRate(10);
  Restart();
  ASSERT_TRUE(LoadStoredPlayer());
  EXPECT_EQ(Time::TargetFrameRate(), 30);
  EXPECT_EQ(OptionManager::Instance().Option(), (Option{.AutoSleep = false,
                                                        .VFX = false,
                                                        .BGM = false,
                                                        .SFX = false,
                                                        .LowQuality = true,
                                                        .AutoSkill = true,
                                                        .AutoRaxen = true,
                                                        .UseShake = false}));

  // The text breaks off after a complete first field. Loading must then fall back to the defaults
  // as a whole and log one error.
  RecordFile("Option").WriteText("Option", R"({"AutoSleep": false, "VFX": [)");
  OptionManager::Instance().LoadOptionSetting();
  EXPECT_EQ(OptionManager::Instance().Option(), Option{});
  EXPECT_EQ(TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace raxen
