/*
 * Plays the whole intro battle from a fresh start, as a player who keeps tapping, and watches
 * every frame until the first stage begins. It counts the frames in which the view is dark, those
 * in which the HUD is still lit over the dark, and those in which the dragon's breath is heard.
 */
#include <gmock/gmock.h>

#include "app/game.h"
#include "app/scenes.h"
#include "battle/battles/battle_manager.h"
#include "battle/presentation/blackout_manager.h"
#include "devtools/playtest/finger.h"
#include "devtools/playtest/playtest.h"
#include "devtools/playtest/playtest_options.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/input.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/canvas.h"
#include "framework/sound_manager.h"
#include "ui/hud/hud_veil.h"

namespace raxen {
namespace {

TEST(IntroTest, TheLastBlowDarkensViewAndHudWithoutABreathAndTheHudIsBackForTheFirstStage) {
  // The options, the error list and the clock are used by the game through references, so they are
  // declared before it and outlive it.
  PlaytestOptions options;
  std::vector<std::string> errors;
  VirtualClock clock;
  Game game(clock, GameSetup{options.dataFolder, options.seed, [&] { Playtest::Prepare(options, errors); }});
  Finger finger(game.GetEngine(), clock);
  game.Start();
  ASSERT_TRUE(finger.WaitUntil([] { return Scenes::ActiveName() == kGameScene; }, 10));
  finger.RunFrames(1);
  ASSERT_EQ(BattleManager::Instance().CurrentBattleType(), Enum_BattleType::Intro);

  const auto hudAlpha = [] { return HudVeil::Instance().Object().GetComponent<CanvasGroup>()->Alpha(); };
  // True while any source plays the breath clip, which is known by its name.
  const auto breathes = [] {
    return std::ranges::any_of(SoundManager::Instance().Object().GetComponentsInChildren<AudioSource>(),
                               [](const AudioSource* source) {
                                 return source->IsPlaying() && source->Clip() != nullptr &&
                                        source->Clip()->Name() == "raxen_sfx_dragon_breath";
                               });
  };
  int darkFrames = 0;
  int breathFrames = 0;
  int litOverTheDark = 0;
  // A player who taps through the story and taps the gauge when he is asked to.
  for (int frame = 0; BattleManager::Instance().CurrentBattleType() == Enum_BattleType::Intro; ++frame) {
    // 60 * 180 frames are three minutes at 60 a second, which stops the loop if the intro hangs.
    ASSERT_LT(frame, 60 * 180) << "the intro did not end";
    // Taps three times a second: on the arrow's target if there is one, otherwise on the middle of
    // the screen.
    if (frame % 20 == 0 && !finger.TapArrowTarget()) finger.Tap(Screen::Size() / 2);
    finger.RunFrames(1);
    // Counted before the skip below, so a breath in a lit frame is noticed too.
    breathFrames += breathes();
    // The switch to the stage has a blackout of its own, as every switch has.
    const bool isIntro = BattleManager::Instance().CurrentBattleType() == Enum_BattleType::Intro;
    // Asked again because the frame just run may have ended the intro.
    if (!isIntro || BlackoutManager::Instance().FrontBackground->Tint().a < 0.9f) continue;
    ++darkFrames;
    if (hudAlpha() > 0.1f) ++litOverTheDark;
  }
  // Also keeps the next check from passing merely because no dark frame came.
  EXPECT_GT(darkFrames, 60) << "the dragon's blow darkens the view for more than a second";
  EXPECT_EQ(litOverTheDark, 0) << "frames of a dark view under a lit HUD";
  EXPECT_EQ(breathFrames, 0) << "the dragon's last blow is a swing of its own, not a breath";

  finger.Wait(1);
  // The HUD must be back in full and take touches again.
  EXPECT_EQ(hudAlpha(), 1);
  EXPECT_TRUE(HudVeil::Instance().Object().GetComponent<CanvasGroup>()->BlocksTouches());
  EXPECT_THAT(errors, testing::IsEmpty());
}

}  // namespace
}  // namespace raxen
