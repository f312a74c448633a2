/*
 * Drives tweens frame by frame and checks what they write to a scene object or to the fixture's
 * float. Time moves only when a test runs frames, 60 to a second, so values can be worked out by
 * hand. ToTen supplies the usual subject, whose value and completion count the tests read back.
 */
#include "engine/tween/tween.h"

#include "engine/platform/time.h"
#include "support/engine_test.h"

namespace raxen {
namespace {

class TweenTest : public EngineTest {
 protected:
  Tween ToTen(float seconds = 1) {
    // Linear easing makes the value ten times the seconds run. It starts at -1, which no tween
    // here writes.
    const Tween tween = Tween::Value(object, 0.0f, 10, seconds, [this](float now) { value = now; });
    return tween.SetEase(Ease::Linear).OnComplete([this] { ++completions; });
  }

  SceneObject& object = SceneObject::Create("object");
  float value = -1;
  int completions = 0;
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndLeavesTheOtherAxisAlone) {
  const Tween tween = Tween::ScaleX(object, 0.1f, 0.5f).SetDelay(0.5f);
  RunFrames(20);
  // Set during the delay, so the run starts from 4.1: at frame 45 it has covered 0.75 of 4.0,
  // giving 1.1.
  object.SetLocalScale({4.1f, 1});
  Tween::ScaleY(object, 3, 0.1f);
  RunFrames(25);
  EXPECT_NEAR(object.LocalScale().x, 1.1f, 1e-3);  // Half of the time is three quarters of the way.
  RunFrames(15);
  EXPECT_EQ(object.LocalScale(), (Vec2{0.1f, 3}));
  EXPECT_FALSE(tween.IsRunning());
}

TEST_F(TweenTest, SlowMotionStretchesOnlyScaledTweens) {
  Time::SetScale(0.5f);
  ToTen();
  Tween::Rotate(object, 90, 1).SetUnscaled();
  RunFrames(60);
  EXPECT_NEAR(value, 5, 1e-3);
  EXPECT_EQ(object.LocalRotation(), 90);
}

TEST_F(TweenTest, YoyoComesBackAndCompletesOnce) {
  ToTen().SetLoops(2, TweenLoop::Yoyo);
  // 75 frames are 1.25 seconds: up to 10, then a quarter of the way back.
  RunFrames(75);
  EXPECT_NEAR(value, 7.5, 1e-3);
  RunFrames(100);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, KillStopsOrCompletesAndAnOldNameCannotTouchANewTween) {
  const Tween first = ToTen();
  RunFrames(30);
  first.Kill();
  RunFrames(5);
  EXPECT_NEAR(value, 5, 1e-3);

  const Tween second = ToTen();
  first.Kill(true);
  EXPECT_TRUE(second.IsRunning());
  EXPECT_EQ(completions, 0);
  Tween::KillAll(object, true);
  EXPECT_EQ(value, 10);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, OutlastsHidingButNotItsOwner) {
  const Tween tween = ToTen().SetLoops(Tween::kForever);
  object.SetActive(false);
  RunFrames(90);
  EXPECT_NEAR(value, 5, 1e-3);
  object.Destroy();
  RunFrames(30);
  EXPECT_LT(value, 5.5);
  EXPECT_FALSE(tween.IsRunning());
}

TEST_F(TweenTest, CallbacksMayKillStartAndThrow) {
  Tween later;
  ToTen(0).OnComplete([&] {
    // Killed before its turn, so its completion is never counted; the hundred started here finish
    // in later frames.
    later.Kill();
    for (int i = 0; i < 100; ++i) ToTen(0);
  });
  later = ToTen(0);
  ToTen().OnStep([] { throw std::runtime_error("broken step"); });
  RunFrames();
  EXPECT_EQ(completions, 0);
  RunFrames(2);
  EXPECT_EQ(completions, 100);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("broken step"));
}

}  // namespace
}  // namespace raxen
