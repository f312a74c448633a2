/*
 * Checks the battle HUD against a real running battle: the gauges, the boss's bar and clock, the
 * skill slots, the drop notices and the dungeon bars. A test changes the battle or the player's
 * data through their managers, or taps a button, and then reads the widgets. HudTest holds the
 * shared helpers for killing monsters, waiting for a widget and reading a switch.
 * StoredSwitchesTest adds an options record that is written before the game starts, and runs once
 * for each record.
 */
#include "battle/battles/battle_manager.h"
#include "battle/battles/wave_battle.h"
#include "battle/characters/monster_object.h"
#include "battle/characters/player_object.h"
#include "battle/ports/battle_hud_port.h"
#include "devtools/debug_options.h"
#include "engine/storage/record_file.h"
#include "engine/widgets/image.h"
#include "engine/widgets/toggle.h"
#include "framework/format.h"
#include "framework/number_text.h"
#include "gamedata/ports/data_ui_port.h"
#include "gamedata/progression/skill_data.h"
#include "gamedata/save/costume_data.h"
#include "support/game_test.h"
#include "ui/hud/ui_boss_healthbar.h"
#include "ui/hud/ui_health_gauge.h"
#include "ui/hud/ui_raxen_gauge.h"
#include "ui/hud/ui_skill_bar.h"

namespace raxen {
namespace {

using testing::HasSubstr;

class HudTest : public GameTest {
 protected:
  static BattleManager& Manager() { return BattleManager::Instance(); }
  static WaveBattle& Stage() { return *Manager().GetBattle<WaveBattle>(); }

  // Works on a copy of the list, because a death may change the manager's own list while the loop
  // walks it. Those already dead are passed over, so no death is reported twice.
  static void KillAll() {
    const CharacterList monsters = *Manager().GetMonsters();
    for (CharacterObject* monster : monsters) {
      if (monster->IsAlive()) monster->Death();
    }
  }

  // Gives a widget up to 15 seconds to show. The result must be checked, as running out of time is
  // just a false.
  bool Comes(std::string_view widget) {
    return finger.WaitUntil([&] { return Shows(widget); }, 15, 10);
  }

  // Looks for a switch by name under the one widget of the given type. A missing switch fails the
  // test by itself, so a test that expects "off" cannot pass because the switch is gone.
  template <class Widget>
  static bool IsOn(std::string_view name) {
    for (const Toggle* toggle : World::Find<Widget>()->Object().template GetComponentsInChildren<Toggle>()) {
      if (toggle->Transform().HasName(name)) return toggle->IsOn();
    }
    ADD_FAILURE() << "no toggle " << name;
    return false;
  }
};

TEST_F(HudTest, HealthOrbShowsTheFractionAndItsHighlightTrailsTheLoss) {
  // With the battle paused no monster can strike, so the loss below is the only one.
  Manager().PauseBattle();
  finger.Wait(1);
  PlayerObject& hero = *Manager().PlayerObject();
  hero.ResetHealth();  // A monster may have struck already.
  hero.RefreshHealthBar();
  finger.Wait(1);
  const auto images = World::Find<UI_HealthGauge>()->Object().GetComponentsInChildren<Image>();
  const auto levelOf = [&](std::string_view name) {
    const auto named = [&](Image* image) { return image->Transform().HasName(name); };
    return (*std::ranges::find_if(images, named))->GetFloat(Image::kFillLevel);
  };

  // The blow is 0.4 of the full health whatever the hero's stats are, so the orb must come to 1 -
  // 0.4 = 0.6. After 0.15 seconds the gauge is there while the highlight still stands at 1, and
  // 0.6 seconds later the highlight has caught up.
  hero.TryTakeHit(hero.Stat[Enum_StatType::Health] * 0.4, Enum_DamageType::Normal, nullptr);
  finger.Wait(0.15);
  EXPECT_NEAR(levelOf("_imgGauge"), 0.6, 1e-3);
  EXPECT_FLOAT_EQ(levelOf("_imgHighlightGauge"), 1);
  finger.Wait(0.6);
  EXPECT_NEAR(levelOf("_imgHighlightGauge"), 0.6, 1e-3);
}

TEST_F(HudTest, KillGaugeCountsEachKillAndReturnsAfterTheMiniBossWhoHasNoClock) {
  Manager().GetMonsters()->front()->Death();
  // No frame runs between the death and this look, so the text has to follow the kill at once.
  EXPECT_EQ(TextOf("_bossGaugeAmountText"), "1 / 100");

  // The count is set to the full 100 by hand, so killing those on the field is enough to bring the
  // mini boss.
  Stage().MonsterkillCount = 100;
  KillAll();
  finger.Wait(0.5);
  ASSERT_TRUE(Stage().IsBossTime());
  EXPECT_FALSE(Shows("_bossGaugeSlider"));
  EXPECT_FALSE(Shows("_remainTimeSlider"));

  // This time the one who dies is the mini boss, and the gauge must come back empty.
  KillAll();
  EXPECT_EQ(TextOf("_bossGaugeAmountText"), "0 / 100");
}

// The costume raises the power without any level being bought, so the text has to listen to the
// stats themselves.
TEST_F(HudTest, PowerFollowsAChangeOfStatsThatIsNoGrowth) {
  const std::string before = TextOf("UI_UserLevel/_txtPlayerPower");
  PlayerDataManager::CostumeData().ActivateCostume(6);
  const std::string after = TextOf("UI_UserLevel/_txtPlayerPower");
  // Without this check the next one would also pass if the costume changed nothing.
  EXPECT_NE(after, before);
  EXPECT_EQ(after, DoubleExtension::ToUnitString(PlayerDataManager::PlayerDataContainer().GetPlayerPower()));
}

TEST_F(HudTest, TheBossClockShowsThroughHisEntranceAndRunsOnceHeFights) {
  finger.Tap("_bossChallengeButton");
  finger.RunFrames(2);
  // Two frames after the tap the boss is still making his entrance. The clock must already show
  // the full limit and may start only when the battle runs.
  ASSERT_FALSE(Manager().IsBattleRunning());
  EXPECT_TRUE(Shows("_remainTimeSlider"));
  const std::string full = TextOf("_remainTimeText");
  EXPECT_EQ(full, Format("{0:N1}s", Stage().CurrentBattleLimitTime()));

  ASSERT_TRUE(finger.WaitUntil([] { return Manager().IsBattleRunning(); }, 10));
  finger.Wait(1);
  EXPECT_NE(TextOf("_remainTimeText"), full);
}

TEST_F(HudTest, ABossesDeathTakesHisBarAndAnOpenGiveUpQuestionAway) {
  finger.Tap("_bossChallengeButton");
  ASSERT_TRUE(Comes("UI_BossHealthbar/OnClickExitButton"));
  // Opens the question whether to give up and leaves it unanswered, so that the boss dies behind
  // it.
  finger.Tap("UI_BossHealthbar/OnClickExitButton");
  KillAll();
  finger.RunFrames(2);
  EXPECT_FALSE(Shows("UI_BossHealthbar"));

  // His clock stops where the fight ended, and goes with it.
  const std::string stopped = TextOf("_remainTimeText");
  finger.Wait(0.5);
  EXPECT_EQ(TextOf("_remainTimeText"), stopped);
  // The bottom menu is back when the stage goes on, and by then the clock and the question must
  // both be gone.
  ASSERT_TRUE(Comes("UI_BottomMenu"));
  EXPECT_FALSE(Shows("_remainTimeSlider"));
  EXPECT_FALSE(Shows("UI_Popup_OK"));
}

TEST_F(HudTest, TheAutoChallengeIsOfferedFromTheThirdStageAndShowsWhatWasChosen) {
  // Meets the boss of the stage reached, by hand unless the switch is on, and gives up.
  const auto challengeAt = [&](int stage) {
    DebugOptions::Current().Stage = stage;
    DebugOptions::Current().MoveStage();
    // With the automatic challenge on, the boss comes without a tap. The checks inside are EXPECT,
    // since an ASSERT cannot be used in a function that returns a value.
    if (!Manager().IsAutoBossChallenge) {
      EXPECT_TRUE(Comes("_bossChallengeButton"));
      finger.Tap("_bossChallengeButton");
    }
    EXPECT_TRUE(Comes("UI_BossHealthbar/OnClickExitButton"));
    const bool isOffered = Shows("_toggleAutoChallenge");
    // The switch is read only when it shows, so a stage that does not offer it reports off.
    const bool isOn = isOffered && IsOn<UI_BossHealthbar>("_toggleAutoChallenge");
    finger.Tap("UI_BossHealthbar/OnClickExitButton");
    finger.Tap("OnClickOk");
    return std::pair(isOffered, isOn);
  };
  // Set before both of the first two calls, because giving up inside challengeAt turns it off. The
  // third call leaves it alone to see just that.
  Manager().IsAutoBossChallenge = true;
  EXPECT_EQ(challengeAt(2), std::pair(false, false));
  Manager().IsAutoBossChallenge = true;
  EXPECT_EQ(challengeAt(3), std::pair(true, true));
  // Giving up turned it off.
  EXPECT_EQ(challengeAt(3), std::pair(true, false));
}

TEST_F(HudTest, SkillSlotsCastCoolDownOrTellWhatOpensThemAndPresetsRest) {
  constexpr int kWarCry = 14;
  SkillData& skills = PlayerDataManager::SkillData();
  // Puts a skill into the first slot, so that tapping slot 0 casts it and starts its cooldown,
  // while slot 2 is still closed and answers with what opens it.
  skills.AddSkill(kWarCry, 1);
  skills.TryEquip(kWarCry, 0, 0);
  finger.Tap("UI_ActiveSkillBar/OnClickSlot#0");
  finger.RunFrames(2);
  EXPECT_TRUE(Shows("_txtSkillCooldown"));

  finger.Tap("UI_ActiveSkillBar/OnClickSlot#2");
  EXPECT_THAT(TextOf("m_Description"), HasSubstr("rank C"));
  finger.Tap("m_OKButton");

  // Each entry is the seconds to wait, the preset tapped and the preset expected afterwards. The
  // switch to 1 works at once; 3 seconds later a tap on 2 is refused and 1 stays; after 3 seconds
  // more the same tap is taken.
  for (const auto& [rest, tapped, expected] : {std::tuple{0, 1, 1}, {3, 2, 1}, {3, 2, 2}}) {
    finger.Wait(rest);
    finger.Tap("OnClickPresetButton#" + std::to_string(tapped));
    EXPECT_EQ(skills.CurrentPresetIndex, expected);
  }
}

/// The automatic switches as the options record holds them, from before some were stored.
struct StoredSwitches {
  // The raw text of the record. A switch that it does not mention is expected to be off.
  std::string_view stored;
  bool isSkillOn;
  bool isRaxenOn;
};

class StoredSwitchesTest : public HudTest, public testing::WithParamInterface<StoredSwitches> {
 protected:
  // The record has to be on disk before the base class starts the game, which takes the switches
  // from it.
  void SetUp() override {
    RecordFile("Option").WriteText("Option", GetParam().stored);
    HudTest::SetUp();
  }
};

TEST_P(StoredSwitchesTest, ASwitchStoredOnIsSwitchedOnAsATapWouldAndOneStoredOffIsLeftAlone) {
  const auto& [stored, isSkillOn, isRaxenOn] = GetParam();
  EXPECT_EQ(IsOn<UI_SkillBar>("_toggleAutoSkill"), isSkillOn);
  EXPECT_EQ(IsOn<UI_RaxenGauge>("_toggleAutoRaxen"), isRaxenOn);
  // Either switch's tap writes the record whole; nothing else writes it at the start.
  const std::optional<std::string> now = RecordFile("Option").ReadText("Option");
  ASSERT_TRUE(now.has_value());
  // A switch turned on at the start saves both switches, so a record that named one of them no
  // longer reads the same. With both off, the text must be untouched to the letter.
  EXPECT_EQ(*now != stored, isSkillOn || isRaxenOn) << *now;
}

// The first record names both switches, the other two name one each, so a missing entry is tried
// for either switch.
INSTANTIATE_TEST_SUITE_P(Records, StoredSwitchesTest,
                         testing::Values(StoredSwitches{R"({"AutoSkill":false,"AutoRaxen":false})", false, false},
                                         StoredSwitches{R"({"AutoSkill":true})", true, false},
                                         StoredSwitches{R"({"AutoRaxen":true})", false, true}));

TEST_F(HudTest, ABurstOfDropsReusesTheOldestNotices) {
  // Paused, so that no drop from the battle mixes with the six made here.
  Manager().PauseBattle();
  // Six drops of 1 to 6 gold meet four places. The fifth and sixth take over those of 1 and 2, so
  // the list runs from 3 at the top to 6 at the end.
  for (int amount = 1; amount <= 6; ++amount) {
    BattleHud().AddDropItemInfo({Enum_RewardType::Currency, static_cast<int>(Enum_CurrencyType::Gold), amount * 1.0});
  }
  finger.Wait(1);
  EXPECT_EQ(TextOf("_dropItemNameText"), "Gold");
  EXPECT_EQ(TextOf("_dropItemCountText#0"), "x 3");
  EXPECT_EQ(TextOf("_dropItemCountText#3"), "x 6");
  finger.Wait(2.5);
  EXPECT_FALSE(Shows("UI_DropItemInfo"));
}

TEST_F(HudTest, UnlockBannerShowsOnlyWhatItAnnouncesAndGoesByItself) {
  // This content has no banner of its own, so alone it must open nothing, and together with
  // another only the other is named.
  DataUi().OpenContentUnlock({Enum_ContentType::AwakeningOption});
  EXPECT_FALSE(Shows("UI_ContentUnlock"));
  DataUi().OpenContentUnlock({Enum_ContentType::AwakeningOption, Enum_ContentType::GoblinDungeon});
  EXPECT_EQ(TextOf("_txtContentTitle"), "Goblin Vault");
  // Just past the banner's five seconds.
  finger.Wait(5.1);
  EXPECT_FALSE(Shows("UI_ContentUnlock"));
}

TEST_F(HudTest, EachDungeonShowsItsBarAndGivingUpLeavesNothingBehind) {
  // For each dungeon, the bar it must show and whether it has a best score. The groggy bar is
  // expected for the dragon alone.
  const std::tuple<Enum_BattleType, std::string, bool> kDungeons[] = {
      {Enum_BattleType::EquipmentDungeon, "UI_EquipmentDungeonProgressBar", false},
      {Enum_BattleType::GoblinDungeon, "UI_GoblinDungeonProgressBar", true},
      {Enum_BattleType::TowerDungeon, "UI_TowerDungeonHealthBar", false},
      {Enum_BattleType::DragonDungeon, "UI_DragonDungeonHealthBar", true}};
  for (const auto& [type, bar, hasScore] : kDungeons) {
    // Adds the bar's name to any failure in this pass, as the checks are the same for all four.
    SCOPED_TRACE(bar);
    Manager().BattleInitialize(type, 0, true);
    ASSERT_TRUE(Comes("_remainTimeSlider"));
    EXPECT_FALSE(Shows("UI_BottomMenu"));
    EXPECT_EQ(Shows("_panelSlotBestScore"), hasScore);
    EXPECT_EQ(Shows("_sliderGroggy"), type == Enum_BattleType::DragonDungeon);

    finger.Tap(bar + "/OnClickExitButton");
    finger.Tap("m_OKButton");
    // The next dungeon starts from the stage, so its return is awaited before looking for anything
    // left over.
    ASSERT_TRUE(Comes("UI_BottomMenu"));
    for (const std::string& left : {bar, {"UI_DungeonInfoPanel"}, {"_sliderGroggy"}, {"_remainTimeSlider"}}) {
      EXPECT_FALSE(Shows(left)) << left;
    }
  }
}

}  // namespace
}  // namespace raxen
