/*
 * Checks the order in which the state machine calls its states, by having each state write its
 * name and step into one trace. Plain states are entered and updated, while coroutine states run a
 * routine that must stop for good once the state is left.
 */
#include "framework/state_machine.h"

#include "engine/async/waits.h"
#include "support/engine_test.h"

namespace raxen {
namespace {

/// Writes each of its steps into a shared trace. Its routine hands over to `next`, if there is one, before it waits.
template <class Base>
struct Traced : Base {
  Traced(StateMachine& machine, std::string name, std::string& trace)
      : Base(nullptr, &machine), name(name), trace(trace) {}

  void Note(const char* step) { trace += name + "." + step + " "; }
  void Init() override {
    Base::Init();
    Note("init");
  }
  void Enter() override { Note("enter"); }
  void LogicUpdate(float) override { Note("update"); }
  void Exit() override { Note("exit"); }
  Task<> Enter_Coroutine() override {
    Note("begin");
    // Changes state from inside the running routine, the hardest moment to leave it. The routine
    // still reaches the wait below, but must never write "end".
    if (next != nullptr) this->_stateMachine->ChangeState(*next);
    co_await NextFrame();
    Note("end");
  }

  std::string name;
  std::string& trace;
  State* next = nullptr;
};

class StateMachineTest : public EngineTest {
 protected:
  std::string trace;
  // Declared before the states, which take the machine and the trace by reference.
  StateMachine& machine = Spawn<StateMachine>();
  Traced<State> idle{machine, "idle", trace};
  Traced<CoroutineState> dash{machine, "dash", trace};
  Traced<CoroutineState> attack{machine, "attack", trace};
};

TEST_F(StateMachineTest, InitialisesOnceAndEntersEveryTime) {
  // Updating a machine that has no state yet does nothing.
  machine.LogicUpdate(1);
  machine.Initialize(idle);
  // Changing to the current state still exits and enters it, but does not initialise it again.
  machine.ChangeState(idle);
  machine.LogicUpdate(1);
  EXPECT_EQ(trace, "idle.init idle.enter idle.exit idle.enter idle.update ");
}

TEST_F(StateMachineTest, ARoutineNeverGoesOnAfterItsStateIsLeft) {
  dash.next = &attack;
  machine.Initialize(dash);
  machine.LogicUpdate(1);
  RunFrames(2);
  // Coroutine states show neither "enter" nor "update": their routine stands in for Enter, and
  // LogicUpdate passes them by.
  EXPECT_EQ(std::exchange(trace, ""), "dash.init dash.begin dash.exit attack.init attack.begin attack.end ");

  machine.Initialize(dash);
  machine.ChangeState(idle);
  RunFrames(2);
  // No second "init" appears, and attack is left before its next frame, so its "end" is missing
  // too.
  EXPECT_EQ(trace, "dash.begin dash.exit attack.begin attack.exit idle.init idle.enter ");
}

TEST_F(StateMachineTest, AHiddenMachineStartsNoRoutine) {
  machine.Object().SetActive(false);
  machine.Initialize(attack);
  // Showing the machine later does not make up for the routine that was not started.
  machine.Object().SetActive(true);
  RunFrames(2);
  EXPECT_EQ(trace, "attack.init ");
}

}  // namespace
}  // namespace raxen
