/*
 * Plays the popups, toasts and motions of a running game with a simulated finger and checks what
 * is left on the popup stack and the screen. The screens are shared instances, so a test opens one
 * directly, lets frames or seconds pass through the finger, and then looks widgets up by name. The
 * waits matter, since several checks fall just before or after a lock or a toast ends.
 */
#include "engine/platform/time.h"
#include "gamedata/progression/gold_growth_data.h"
#include "support/game_test.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_popup_currency.h"
#include "ui/framework/ui_popup_offline_reward.h"
#include "ui/framework/ui_popup_ok.h"
#include "ui/framework/ui_reward_popup.h"
#include "ui/framework/ui_toasts.h"
#include "ui/framework/ui_tween_animation.h"
#include "ui/kit/kit.h"
#include "ui/screens/growth/ui_player.h"

namespace raxen {
namespace {

using testing::HasSubstr;
using PopupsTest = GameTest;

TEST_F(PopupsTest, TheBackKeyClosesTheTopScreenAndThenAsksWhetherToQuit) {
  UI_Player::Instance().Open();
  UI_Popup_Currency::Instance().Open();
  // Two key-downs three frames apart, with no key-up posted between them, must count as one press:
  // the currency popup closes and the player screen stays.
  for (int press = 0; press < 2; ++press) {  // A bouncing key.
    Input::Post({.type = InputEvent::Type::KeyDown, .key = Key::Escape});
    finger.RunFrames(3);
  }
  EXPECT_EQ(PopupStack::Peek(), &UI_Player::Instance());

  finger.RunFrames(1);
  finger.Press(Key::Escape);
  finger.Press(Key::Escape);
  finger.Tap("OnClickCancel");
  EXPECT_FALSE(UIManager::Instance().IsOpen());
  EXPECT_FALSE(Engine::IsQuitRequested());

  finger.Press(Key::Escape);
  finger.Tap("OnClickOk");
  EXPECT_TRUE(Engine::IsQuitRequested());
}

TEST_F(PopupsTest, ClosingAScreenUnderAnotherTakesThatVeryScreenOffTheStack) {
  UI_Player::Instance().Open();
  UI_Popup_Currency::Instance().Open();
  // Opening the player screen again must not leave it listed twice: once it closes, the currency
  // popup and the dialog are the two entries left.
  UI_Player::Instance().Open();
  UI_Popup_OK::Instance().Open("title", "text");
  UI_Player::Instance().Close();
  EXPECT_EQ(PopupStack::Count(), 2);
  finger.Press(Key::Escape);
  EXPECT_EQ(PopupStack::Peek(), &UI_Popup_Currency::Instance());
}

TEST_F(PopupsTest, AnAnswerThatAsksTheNextQuestionLeavesItOpen) {
  auto& dialog = UI_Popup_OK::Instance();
  int answers = 0;
  // The answer reopens the very dialog that calls it. Were the dialog to close itself after the
  // callback, it would take the second question away with it.
  dialog.Open(
      "first", "", [&] { dialog.Open("second", "", [&] { ++answers; }); }, [] {});
  finger.Tap("OnClickOk");
  EXPECT_EQ(TextOf("m_Title"), "second");
  EXPECT_FALSE(Shows("m_CancelButton"));

  finger.Tap("OnClickOk");
  EXPECT_EQ(answers, 1);
  EXPECT_EQ(PopupStack::Count(), 0);
}

TEST_F(PopupsTest, RewardPopupsLeaveOutEmptyRewardsAndKeepTheirTimes) {
  const std::vector<Reward> rewards = {{Enum_CurrencyType::Dice, 0}, {Enum_CurrencyType::Gold, 1500}};
  UI_RewardPopup::Instance().Open(rewards);
  EXPECT_EQ(TextOf("UI_RewardPopup/_txtCount"), "1500");
  EXPECT_FALSE(Shows("UI_RewardPopup/UI_RewardSlot#1"));
  finger.Wait(5);
  EXPECT_FALSE(Shows("UI_RewardPopup"));

  // 3725 seconds are 3600 + 120 + 5, hence 01:02:05. The first tap on Close comes too early and
  // must leave the popup open; the one 1.5 seconds later closes it.
  UI_Popup_OfflineReward::Instance().Open(rewards, 3725);
  finger.Tap("UI_Popup_OfflineReward/Close");
  EXPECT_EQ(TextOf("_txtOfflineTime"), "01:02:05");
  finger.Wait(1.5);
  finger.Tap("UI_Popup_OfflineReward/Close");
  EXPECT_FALSE(Shows("UI_Popup_OfflineReward"));
}

TEST_F(PopupsTest, PowerChangesDuringAToastAreSummedUpInOneMore) {
  auto& player = PlayerDataManager::PlayerDataContainer();
  auto& toast = UI_Toast_PlayerPower::Instance();
  const auto train = [&] {
    player.GoldGrowthData().TryLevelUp(Enum_UpgradeStat::attackLevel);
    toast.Open("PlayerPower_Growth_Gold");
    return player.GetPlayerPower();
  };
  // The first call opens the toast, the other two fall within its time. With powers of 100, 110
  // and 125, the toast that follows has to say (+25, not the last step of 15.
  const double first = train();
  train();
  const double third = train();
  finger.Wait(3.2);
  EXPECT_THAT(TextOf("UI_Toast_PlayerPower/_txtPlayerPower"),
              HasSubstr("(+" + std::to_string(std::lround(third - first))));
  finger.Wait(3);
  EXPECT_FALSE(Shows("UI_Toast_PlayerPower"));
}

TEST_F(PopupsTest, EveryMotionOpensAndClosesOnceEvenWhileTheGameStandsStill) {
  using enum TweenAnimationType;
  const kit::Node canvas = kit::MakeCanvas("Test", kit::Layer::Tools);
  // With game time at a standstill, the motions can end within 0.3 seconds only on unscaled time.
  Time::SetScale(0);
  for (const TweenAnimationType type : {Fade, Scale, MochiScale, SlideFromLeft, SlideFromRight}) {
    const kit::Node box = canvas.Box().Sized(100).Hidden();
    auto& motion = box.Object().AddComponent<UI_TweenAnimation>(type);
    std::string seen;
    motion.OpenCallback = [&] { seen += "open "; };
    motion.CloseCallback = [&] { seen += "closed"; };
    // An opening cut short must report nothing and leave no offset or scale behind, so the next
    // one still ends at the full box.
    motion.Open();
    motion.Close();
    box.Hidden();
    motion.Open();
    finger.Wait(0.3);
    EXPECT_EQ(box.Transform().CanvasRect(), (Rect{{-50, -50}, {50, 50}}));
    motion.Close();
    motion.Close();
    finger.Wait(0.3);
    EXPECT_EQ(seen, "open closed");
    EXPECT_FALSE(box.Object().ActiveSelf());
  }
}

TEST_F(PopupsTest, AScreenTakesTheHeightOfATallerViewButNoMoreWidthThanOn16By9) {
  // Of the screen's height, and of its width, that the window takes.
  struct Case {
    Vec2 screen;
    Vec2 share;
  };
  // The window leaves 80 units of the canvas height free: 1000 of 1080, or 1360 of 1440 at 4:3.
  // Its width stays 1720 even on a canvas 2560 wide.
  for (const auto& [screen, share] :
       {Case{{1280, 720}, {1720.0f / 1920, 1000.0f / 1080}}, Case{{1024, 768}, {1720.0f / 1920, 1360.0f / 1440}},
        Case{{2560, 1080}, {1720.0f / 2560, 1000.0f / 1080}}}) {
    Screen::SetSize(screen);
    UI_Player::Instance().Open();
    finger.Wait(1);
    const auto window = Finger::Find("UI_Player/Window");
    ASSERT_TRUE(window.has_value());
    EXPECT_NEAR(window->screenRect.Width() / screen.x, share.x, 0.01f) << screen.x << "x" << screen.y;
    EXPECT_NEAR(window->screenRect.Height() / screen.y, share.y, 0.01f) << screen.x << "x" << screen.y;
    UI_Player::Instance().Close();
  }
  Screen::SetSize(Screen::kDefaultSize);
}

}  // namespace
}  // namespace raxen
