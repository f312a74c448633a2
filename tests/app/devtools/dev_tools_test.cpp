#include "devtools/dev_tools.h"
#include "battle/skills/player_active_skill.h"
#include "battle/skills/player_skill_manager.h"
#include "support/game_test.h"

namespace raxen {
namespace {

using DevToolsTest = GameTest;

TEST_F(DevToolsTest, InputThatIsNoNumberIsRefusedAndLogged) {
  DebugOptions& debug = DebugOptions::Current();
  for (const char* text : {"", "abc", "12x", "nan", "1e999"}) {
    EXPECT_FALSE(debug.Apply("GemAmount", text)) << text;
    EXPECT_EQ(std::exchange(errors, {}).size(), 1u) << text;
  }
  EXPECT_EQ(debug.GemAmount, 10000);

  OpenTestScreens();
  finger.Tap("_inputStage");
  finger.Type("seven");
  finger.Tap("OnClickGoButton");
  EXPECT_EQ(std::exchange(errors, {}).size(), 1u);
}

TEST_F(DevToolsTest, TheZeroCooldownSwitchHoldsAcrossAToolSceneUntilItIsFlippedBack) {
  const auto castLeavesReady = [] {
    PlayerSkill& skill = *PlayerSkillManager::Instance().GetActiveSkill(0);
    skill.ResetCoolDownTimer();
    return skill.RemainCoolTimeNormalized() == 1;
  };
  ASSERT_FALSE(castLeavesReady());
  ASSERT_TRUE(DebugOptions::Current().Apply("ToggleCoolTimeCheat", ""));
  EXPECT_TRUE(castLeavesReady());

  OpenSkillTool();
  ASSERT_TRUE(finger.WaitUntil([] { return Scenes::ActiveName() == "SkillTool"; }, 5));
  ReturnToGame();
  ASSERT_TRUE(finger.WaitUntil([] { return Scenes::ActiveName() == kGameScene; }, 5));
  finger.RunFrames(1);
  EXPECT_TRUE(castLeavesReady());

  ASSERT_TRUE(DebugOptions::Current().Apply("ToggleCoolTimeCheat", ""));
  EXPECT_FALSE(castLeavesReady());
}

}  // namespace
}  // namespace raxen
