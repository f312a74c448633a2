#include "engine/engine.h"
#include "engine/platform/time.h"
#include "gamedata/save/quest_data.h"
#include "gamedata/spec/spec_data_manager.h"
#include "support/game_test.h"
#include "ui/popups/ui_popup_sleep.h"

namespace raxen {
namespace {

/// A new game of its own, ticked as the window ticks it: at the target frame rate.
class IdleGame final : public GameTest {
 public:
  int KillsInTwoMinutes(bool isAsleep) {
    SetUp();
    if (isAsleep) UI_Popup_Sleep::Instance().Open();
    const int rate = Time::TargetFrameRate();
    EXPECT_EQ(rate == 10, isAsleep);
    for (int tick = 0; tick < 120 * rate; ++tick) {
      clock.Advance(1.0 / rate);
      game.GetEngine().Tick();
    }
    TearDown();

    const auto& quests = *SpecDataManager::Instance().GetSpecQuest(Enum_QuestType::Weekly);
    const auto kills = std::ranges::find(quests, Enum_QuestTrigger::MonsterKillCount, &SpecQuest::trigger);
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

}  // namespace
}  // namespace raxen
