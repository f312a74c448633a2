/*
 * Checks the sleep screen from two sides: the fight under it must go on at full speed although the
 * frame rate drops to 10, and leaving it must bring back the battle camera and the frame rate. The
 * first test plays two whole games and compares their kills; the second goes through both ways of
 * waking at both quality settings.
 */
#include "battle/presentation/battle_camera.h"
#include "engine/engine.h"
#include "engine/platform/time.h"
#include "engine/render/camera.h"
#include "framework/format.h"
#include "gamedata/save/option_manager.h"
#include "gamedata/save/quest_data.h"
#include "gamedata/spec/spec_data_manager.h"
#include "support/game_test.h"
#include "ui/popups/ui_popup_sleep.h"

namespace raxen {
namespace {

/// A new game of its own, ticked as the window ticks it: at the target frame rate.
class IdleGame final : public GameTest {
 public:
  // GoogleTest does not run this object, so the method sets the game up and tears it down itself.
  int KillsInTwoMinutes(bool isAsleep) {
    SetUp();
    if (isAsleep) UI_Popup_Sleep::Instance().Open();
    const int rate = Time::TargetFrameRate();
    EXPECT_EQ(rate == 10, isAsleep);
    // The simulated time is the same at either rate: 1200 ticks of 0.1 seconds asleep, or 7200 of
    // 1/60 at a rate of 60.
    for (int tick = 0; tick < 120 * rate; ++tick) {
      clock.Advance(1.0 / rate);
      game.GetEngine().Tick();
    }
    TearDown();

    const auto& quests = *SpecDataManager::Instance().GetSpecQuest(Enum_QuestType::Weekly);
    const auto kills = std::ranges::find(quests, Enum_QuestTrigger::MonsterKillCount, &SpecQuest::trigger);
    // Progress is looked up by the quest's position in the weekly list.
    return PlayerDataManager::QuestData().GetProgress(Enum_QuestType::Weekly, static_cast<int>(kills - quests.begin()));
  }

 private:
  void TestBody() override {}
};

TEST(SleepScreen, TheFightUnderItKillsAsFastAsAwake) {
  const int awake = IdleGame().KillsInTwoMinutes(false);
  const int asleep = IdleGame().KillsInTwoMinutes(true);
  RecordProperty("awake", awake);
  RecordProperty("asleep", asleep);
  ASSERT_GT(awake, 20);
  EXPECT_NEAR(asleep, awake, awake * 0.05);
}

using SleepScreenTest = GameTest;

TEST_F(SleepScreenTest, EveryWayOfWakingBringsBackTheBattleAndTheRateOfTheQuality) {
  enum Way { Slide, Back };
  for (const auto& [isLowQuality, way, rate] :
       {std::tuple{false, Slide, 60}, {false, Back, 60}, {true, Slide, 30}, {true, Back, 30}}) {
    SCOPED_TRACE(Format("low quality {0}, way {1}", isLowQuality, static_cast<int>(way)));
    if (OptionManager::Instance().Option().LowQuality != isLowQuality) OptionManager::Instance().ToggleQualityOption();
    Time::SetTargetFrameRate(45);  // whatever it was before
    // The menu may still be open from the round before, and tapping its toggle would then close
    // it.
    if (!Shows("OnClickSleepButton")) finger.Tap("TogglePopupMenu");
    finger.Tap("OnClickSleepButton");
    ASSERT_TRUE(Shows("UI_Popup_Sleep"));
    EXPECT_FALSE(BattleCamera::Instance().Camera().Enabled());
    EXPECT_EQ(Time::TargetFrameRate(), 10);

    if (way == Slide) {
      const Rect slider = Finger::Find("_sliderClose")->screenRect;
      // Runs level at half the slider's height, from 4 pixels inside its left end to 40 beyond its
      // right.
      finger.Drag(slider.min + Vec2(4, slider.Size().y / 2), slider.max + Vec2(40, -slider.Size().y / 2));
    } else {
      finger.Press(Key::Escape);
    }
    finger.RunFrames(1);
    EXPECT_FALSE(Shows("UI_Popup_Sleep"));
    EXPECT_TRUE(BattleCamera::Instance().Camera().Enabled());
    EXPECT_EQ(Time::TargetFrameRate(), rate);
  }
}

}  // namespace
}  // namespace raxen
