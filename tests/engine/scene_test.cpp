/*
 * Checks the order in which components get their steps, how destruction and scene loads are put
 * off, and how pauses, shutdown and parent transforms behave. Probe components write the steps
 * they receive into one trace shared by the whole test, and their hooks change the world from
 * within a step. Taking the trace empties it, so a comparison covers only what happened since the
 * last one.
 */
#include "engine/platform/time.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace raxen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

/// Writes its steps into a trace as "name.step", and runs a hook in one of them.
class Probe final : public Component {
 public:
  explicit Probe(Trace& trace) : _trace(trace) {}

  // Keyed by the bare step, such as "frame". A hook runs after its step is recorded, so what it
  // causes stands behind it in the trace.
  std::map<std::string, Action> hooks;

 private:
  void OnCreate() override { Note("create"); }
  void OnActivate() override { Note("activate"); }
  void OnStart() override { Note("start"); }
  void OnFrame() override { Note("frame"); }
  void OnDeactivate() override { Note("deactivate"); }
  void OnDestroy() override { Note("destroy"); }
  void OnApplicationFocus(bool hasFocus) override { Note(hasFocus ? "focus" : "blur"); }
  void OnApplicationPause(bool isPaused) override { Note(isPaused ? "pause" : "resume"); }
  void OnApplicationQuit() override { Note("quit"); }

  void Note(const std::string& step) {
    _trace.push_back(Object().Name() + "." + step);
    if (hooks.contains(step)) hooks[step]();
  }

  Trace& _trace;
};

struct TraceHolder {
  Trace trace;
};

// TraceHolder comes first among the bases, so the trace is built before EngineTest and destroyed
// after it, and probes may write to it for as long as the engine exists.
class SceneTest : protected TraceHolder, public EngineTest {
 protected:
  Probe& Make(std::string name, SceneObject* parent = nullptr) {
    return SceneObject::Create(std::move(name), parent).AddComponent<Probe>(trace);
  }
  Trace Take() { return std::exchange(trace, {}); }
};

TEST_F(SceneTest, AScreenThatHidesItselfAtCreationStartsAfterItsFirstOpening) {
  SceneObject* screen = nullptr;
  // Build puts creation off until the function is done, which leaves time to set a hook for
  // "create"; outside it, an active object gets create and activate at once.
  World::Build([&] {
    Probe& probe = Make("screen");
    screen = &probe.Object();
    probe.hooks["create"] = [&] { screen->SetActive(false); };
    Make("child", screen);
    EXPECT_THAT(trace, IsEmpty());
  });
  RunFrames(2);
  EXPECT_THAT(Take(), ElementsAre("screen.create"));

  screen->SetActive(true);
  EXPECT_THAT(Take(), ElementsAre("screen.activate", "child.create", "child.activate"));
  RunFrames();
  EXPECT_THAT(Take(), ElementsAre("screen.start", "child.start", "screen.frame", "child.frame"));

  screen->SetActive(false);
  screen->SetActive(true);
  RunFrames();
  EXPECT_THAT(Take(), ElementsAre("screen.deactivate", "child.deactivate", "screen.activate", "child.activate",
                                  "screen.frame", "child.frame"));
}

TEST_F(SceneTest, AFrameSurvivesStepsThatHideSpawnAndThrow) {
  Probe& first = Make("first");
  Probe& second = Make("second");
  Make("third");
  first.hooks["frame"] = [&] {
    second.Object().SetActive(false);
    Make("new");
    throw std::runtime_error("broken step");
  };
  Take();
  RunFrames();
  // The three starts come before the first frame step. The hidden second loses its turn, the throw
  // does not stop third, and new is started only at the end, with no frame step yet.
  EXPECT_THAT(Take(), ElementsAre("first.start", "second.start", "third.start", "first.frame", "second.deactivate",
                                  "new.create", "new.activate", "third.frame", "new.start"));
  EXPECT_THAT(TakeErrors(), ElementsAre("broken step"));
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameAndEmptiesHandles) {
  SceneObject& parent = SceneObject::Create("parent");
  const Handle<Probe> child = &Make("child", &parent);
  Signal<> signal;
  signal.Add(*child, [] { FAIL() << "called after its owner was destroyed"; });
  RunFrames();
  Take();

  parent.Destroy();
  // The child is already due to go with its parent; this second request must not give it a second
  // destroy step.
  child->Object().Destroy();
  EXPECT_TRUE(child);
  RunFrames();
  EXPECT_THAT(Take(), ElementsAre("child.frame", "child.deactivate", "child.destroy"));
  EXPECT_FALSE(child);
  signal.Raise();
}

TEST_F(SceneTest, AReplacingLoadKeepsOnlyWhatAskedForIt) {
  const Handle<Probe> kept = &Make("kept");
  const Handle<Probe> dropped = &Make("dropped");
  kept->Object().KeepAcrossScenes();
  Scenes::Register("extra", [&] { Make("extra"); });
  Scenes::Register("next", [&] { Make("next"); });

  Scenes::Load("extra", SceneLoad::Additive);
  Scenes::Load("unknown");
  RunFrames();
  // Kept, dropped and extra; the unknown scene costs one error and replaces nothing.
  EXPECT_EQ(World::Roots().size(), 3u);
  EXPECT_EQ(TakeErrors().size(), 1u);

  Scenes::Load("next");
  RunFrames();
  EXPECT_TRUE(kept);
  EXPECT_FALSE(dropped);
  EXPECT_EQ(World::Roots().size(), 2u);
  EXPECT_EQ(Scenes::ActiveName(), "next");
}

TEST_F(SceneTest, AFrameThatLoadsASceneLeavesNothingToDrawUntilTheSceneHasStarted) {
  Scenes::Register("next", [&] { Make("next"); });
  RunFrames();
  EXPECT_TRUE(engine.IsReadyToDraw());

  Scenes::Load("next");
  RunFrames();
  EXPECT_FALSE(engine.IsReadyToDraw());
  EXPECT_THAT(Take(), ElementsAre("next.create", "next.activate"));

  RunFrames();
  EXPECT_TRUE(engine.IsReadyToDraw());
  EXPECT_THAT(Take(), ElementsAre("next.start", "next.frame"));
}

TEST_F(SceneTest, ShutdownSendsFocusLossPauseAndQuitOnce) {
  Make("a");
  Take();
  engine.SetFocus(false);
  engine.Shutdown();
  engine.Shutdown();
  // The focus is already lost, so Shutdown adds only pause and quit, and the second call adds
  // nothing.
  EXPECT_THAT(Take(), ElementsAre("a.blur", "a.pause", "a.quit"));
}

TEST_F(SceneTest, ALongIntervalIsCutIntoFramesAndAPauseIsNotPlayed) {
  clock.Advance(0.1);
  engine.Tick();
  EXPECT_EQ(Time::FrameCount(), 6);

  engine.SetPaused(true);
  RunSeconds(100);
  engine.SetPaused(false);
  RunFrames();
  // Six frames from 0.1 seconds plus one after the pause; the 100 paused seconds count only as
  // real time.
  EXPECT_NEAR(Time::Now(), 7.0 / 60, 1e-6);
  EXPECT_NEAR(Time::RealNow(), 100 + 7.0 / 60, 1e-6);
}

TEST_F(SceneTest, WorldPositionsFollowTheParentsTurnAndScale) {
  SceneObject& parent = SceneObject::Create("parent");
  parent.SetLocalPosition({10, 0});
  parent.SetLocalRotation(90);
  parent.SetLocalScale({2, 2});
  SceneObject& child = SceneObject::Create("child");
  child.SetPosition({10, 6});
  child.SetParent(&parent, true);
  // The child is 6 above the parent; turned back by 90 degrees that is (6, 0), and halved by the
  // scale (3, 0).
  EXPECT_NEAR(child.LocalPosition().x, 3, 1e-5);
  EXPECT_NEAR(child.LocalPosition().y, 0, 1e-5);
  EXPECT_NEAR(child.Position().y, 6, 1e-5);
}

}  // namespace
}  // namespace raxen
