/*
 * Runs coroutine tasks through simulated frames and checks when they advance, when they end and
 * what they pass on. The fixture's tasks leave marks in shared members, which the tests compare
 * after a known number of frames. A task runs at once up to its first wait.
 */
#include "engine/async/waits.h"
#include "engine/platform/time.h"
#include "support/engine_test.h"

namespace raxen {
namespace {

using testing::ElementsAre;

class RoutineTest : public EngineTest {
 protected:
  Task<> CountFrames() {
    for (;;) {
      ++steps;
      co_await NextFrame();
    }
  }

  template <class Wait>
  Task<> NoteFrameAfter(Wait wait) {
    co_await wait;
    frames.push_back(Time::FrameCount());
  }

  Task<> StopItself() {
    const auto local = token;
    // Stopping from inside the running body lets the next line run; the task ends at the co_await,
    // although its condition already holds.
    routine.Stop();
    ++steps;
    co_await WaitUntil([] { return true; });
    ++steps;
  }

  static Task<int> Twice(int value) {
    co_await NextFrame();
    if (value < 0) throw std::runtime_error("negative");
    co_return 2 * value;
  }

  Task<> Sum(int a, int b) {
    steps = co_await Twice(a);
    const int second = co_await Twice(b);
    steps += second;
  }

  int steps = 0;
  std::vector<int64_t> frames;
  std::shared_ptr<int> token = std::make_shared<int>();
  Routine routine;
  Component& owner = Spawn<Component>();
};

TEST_F(RoutineTest, AComponentsRoutineEndsWithItsObjectAndAFreeTaskDoesNot) {
  const Routine bound = owner.StartRoutine(CountFrames());
  const Routine free = StartTask(CountFrames());
  EXPECT_EQ(steps, 2);

  owner.Object().SetActive(false);
  EXPECT_FALSE(owner.StartRoutine(CountFrames()).IsRunning());
  owner.Object().SetActive(true);
  RunFrames(3);
  // Two first steps, then three frames of the free task alone.
  EXPECT_EQ(steps, 5);
  EXPECT_FALSE(bound.IsRunning());
  EXPECT_TRUE(free.IsRunning());
}

TEST_F(RoutineTest, EachWaitEndsByItsOwnTime) {
  Time::SetScale(0.5f);
  StartTask(NoteFrameAfter(WaitSeconds(1)));
  StartTask(NoteFrameAfter(WaitRealSeconds(1)));
  StartTask(NoteFrameAfter(WaitUntil([] { return Time::FrameCount() >= 7; })));
  StartTask(NoteFrameAfter(EndOfFrame()));
  StartTask(NoteFrameAfter(WaitUntil([] { return true; })));
  RunSeconds(3);
  // Ordered by end, not by start. At 60 frames a second, one real second ends at frame 60 and one
  // game second at half speed at 120.
  EXPECT_THAT(frames, ElementsAre(0, 1, 7, 60, 120));
}

TEST_F(RoutineTest, ARoutineThatStopsItselfBeforeItsFirstWaitEndsThere) {
  routine.Restart(owner, StopItself());
  EXPECT_EQ(steps, 1);
  EXPECT_EQ(token.use_count(), 1);
  EXPECT_FALSE(routine.IsRunning());
}

TEST_F(RoutineTest, ValuesAndExceptionsPassToTheAwaiter) {
  StartTask(Sum(1, 2));
  RunFrames(2);
  EXPECT_EQ(steps, 6);

  routine = StartTask(Sum(5, -1));
  RunFrames(2);
  // Twice(5) gives 10; Twice(-1) throws a frame later, so Sum never adds to it.
  EXPECT_EQ(steps, 10);
  EXPECT_FALSE(routine.IsRunning());
  EXPECT_THAT(TakeErrors(), ElementsAre("negative"));
}

TEST_F(RoutineTest, StoppingCancelsWhatIsAwaited) {
  StartTask(Sum(1, -1)).Stop();
  RunFrames(3);
  EXPECT_EQ(steps, 0);
}

}  // namespace
}  // namespace raxen
