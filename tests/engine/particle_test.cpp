/*
 * Writes small particle effects as JSON, plays them for a set time and reads back the positions of
 * the quads painted. The fixture brings one sprite and a camera in which a unit is a pixel, so
 * motion can be worked out by hand. Each call of Start makes a new file and an object at 100, 100.
 * The last test loads the effects that the program ships.
 */
#include "engine/core/random.h"
#include "engine/particles/particle_effect.h"
#include "engine/platform/resources.h"
#include "engine/platform/time.h"
#include "engine/render/camera.h"
#include "support/draw_recorder.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace raxen {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

/// One world unit is one pixel, with the origin in the screen's lower left corner.
class ParticleTest : public EngineTest {
 protected:
  ParticleTest() {
    Resources::SetAssetFolder(_folder.Path());
    _folder.Write("sprites/fx.json", R"({"pages": [{"file": "none.png", "pixels": [8, 8]}], "sprites": {"dot": {
        "page": 0, "rect": [0, 0, 8, 8], "size": [8, 8], "pivot": [0.5, 0.5], "ppu": 8, "border": [0, 0, 0, 0]}}})");
    // The camera's size is half the height it shows, and its centre is put at half the screen,
    // which gives the scale and origin named above.
    Spawn<Camera>(Screen::Size().y / 2).Object().SetPosition(Screen::Size() / 2);
  }

  ParticleEffect& Start(const std::string& emitter, const std::string& settings = "") {
    // The number gives each effect a file of its own, so one test can start several.
    const std::string name = "effect" + std::to_string(_count++);
    // Both arguments are bare members of a JSON object. `settings` stands in front of the emitters
    // and must end in a comma unless it is empty.
    _folder.Write("effects/" + name + ".json",
                  "{" + settings + R"("emitters": [{"sprites": ["fx/dot"], )" + emitter + "}]}");
    auto& effect = Spawn<ParticleEffect>(name);
    effect.Object().SetPosition({100, 100});
    return effect;
  }

  std::vector<Vec2> Particles() { return DrawRecorder().PaintQuads(); }

 private:
  TempFolder _folder;
  int _count = 0;
};

TEST_F(ParticleTest, ABurstWaitsFliesFallsAndThenHidesItsObject) {
  auto& effect = Start(R"("count": 3, "delay": 0.5, "life": 1.5, "direction": 0, "speed": 200, "gravity": 100)");
  effect.hideWhenFinished = true;
  RunSeconds(0.4);
  EXPECT_TRUE(Particles().empty());
  // At 1.5 seconds the particles have flown for 1.0 after the delay: x is 100 + 200, and y is 100
  // less half of 100 times 1 squared, which is 50.
  RunSeconds(1.1);
  ASSERT_EQ(Particles().size(), 3u);
  EXPECT_NEAR(Particles()[0].x, 300, 0.5);
  EXPECT_NEAR(Particles()[0].y, 50, 0.5);
  // At 2.1 seconds both delay and life, 2.0 together, are over.
  RunSeconds(0.6);
  EXPECT_FALSE(effect.Object().ActiveSelf());

  effect.Object().SetActive(true);
  // Switching the object on plays the effect anew, delay included, so 0.6 seconds are enough to
  // see the burst.
  RunSeconds(0.6);
  EXPECT_EQ(Particles().size(), 3u);
}

TEST_F(ParticleTest, ALoopHoldsItsNumberForEverAndDiesOutWhenStopped) {
  auto& effect = Start(R"("count": 10, "duration": 1, "loop": true, "life": 2)");
  // Plays about a million seconds in one, to show that the number of particles does not drift. Ten
  // a second that live for two make 20.
  effect.SetSpeed(1e6);
  RunSeconds(1);
  effect.SetSpeed(1);
  EXPECT_NEAR(Particles().size(), 20, 1);
  // No new ones appear from here on. After one second half of them are left, and after 2.1 the
  // oldest and the youngest are gone.
  effect.Stop();
  RunSeconds(1);
  EXPECT_NEAR(Particles().size(), 10, 1);
  RunSeconds(1.1);
  EXPECT_FALSE(effect.IsPlaying());
}

TEST_F(ParticleTest, ATrailStaysBehindAndRunsOnWhileGameTimeStands) {
  Time::SetScale(0);
  auto& effect = Start(R"("count": 2, "duration": 1, "life": 2, "trail": true)", R"("unscaled": true,)");
  for (int frame = 1; frame <= 60; ++frame) {
    // The object moves 10 a frame while particles leave it at 0 and at 0.5 seconds. The second one
    // starts near frame 30, at 100 + 300, and stays there while the object goes on to 700.
    effect.Object().SetPosition({100.0f + frame * 10, 100});
    RunFrames();
  }
  const std::vector<Vec2> particles = Particles();
  ASSERT_EQ(particles.size(), 2u);
  EXPECT_NEAR(particles[0].x, 100, 15);
  EXPECT_NEAR(particles[1].x, 400, 15);
}

TEST_F(ParticleTest, PlayingAndDrawingLeaveTheGamesChanceAlone) {
  Random::Seed(7);
  const uint64_t expected = Random::NextSeed();
  // Seeds again, so that the number drawn at the end must equal the first one unless the effect
  // has used up some in between.
  Random::Seed(7);
  Start(R"("count": 20, "speed": [10, 90])");
  RunSeconds(0.5);
  // Painting the same moment twice must give the same picture.
  EXPECT_EQ(Particles(), Particles());
  EXPECT_EQ(Random::NextSeed(), expected);
}

TEST_F(ParticleTest, AMalformedEffectIsReportedAndShowsNothing) {
  const std::pair<const char*, const char*> cases[] = {
      {R"("colour": "#ffffff")", "unknown member \"colour\""},
      {R"("color": "red")", "not a colour"},
      {R"("alpha": [[1, 0], [0, 1]])", "out of order"},
      {R"("scale": [[0, 0], [1, 1, "Wobbly"]])", "unknown ease"},
      {R"("loop": true)", "too short"},
      {R"("count": 0)", "out of range"},
  };
  for (const auto& [emitter, fault] : cases) {
    Start(emitter);
    // Exactly one message for each fault, naming both the file and what is wrong in it.
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("effects/effect"), HasSubstr(fault))));
  }
  EXPECT_TRUE(Particles().empty());
}

using ShippedEffectsTest = EngineTest;

TEST_F(ShippedEffectsTest, AllLoad) {
  const auto names = Resources::List("effects", ".json");
  EXPECT_FALSE(names.empty());
  // A duration of zero would mean that the effect did not load or shows nothing.
  for (const std::string& name : names) EXPECT_GT(ParticleEffect(name).Duration(), 0) << name;
}

}  // namespace
}  // namespace raxen
