/*
 * Follows events from their trigger to the listeners through one shared string, in which each call
 * leaves a mark. The order of the letters thus shows who was called, when and how often.
 */
#include "framework/game_event.h"

#include "framework/refresh_event.h"
#include "support/engine_test.h"

namespace raxen {
namespace {

struct Listener : Component, GameEventListener<RefreshEvent>, GameEventListener<GameEvent> {
  Listener(char name, std::string& heard) : name(name), heard(heard) {}

  // Only refresh events are joined, so a '!' in the string would mean an event of the other kind
  // got through.
  void Join() { GameEventRegister::AddGameEventListening<RefreshEvent>(*this); }
  void Quit() { GameEventRegister::RemoveGameEventListening<RefreshEvent>(*this); }
  void OnGameEvent(GameEvent) override { heard += '!'; }
  void OnGameEvent(RefreshEvent event) override {
    heard += name;
    last = event.Type;
    // The action is cleared before it runs, or one that raises the event again would call itself
    // without end.
    if (once) std::exchange(once, nullptr)();
  }

  char name;
  std::string& heard;
  Enum_RefreshEventType last{};
  Action once;
};

class GameEventTest : public EngineTest {
 protected:
  GameEventTest() {
    for (Listener* listener : {&a, &b, &c}) listener->Join();
  }

  std::string Raise() {
    RefreshEvent::Trigger(Enum_RefreshEventType::Language);
    return std::exchange(heard, "");
  }

  std::string heard;
  Listener& a = Spawn<Listener>('a', heard);
  Listener& b = Spawn<Listener>('b', heard);
  Listener& c = Spawn<Listener>('c', heard);
};

TEST_F(GameEventTest, CallsEachListenerOfTheKindOnceInOrder) {
  a.Join();
  GameEvent::Trigger(Enum_GameEventType::ApplicationQuit);
  EXPECT_EQ(Raise(), "abc");
  // Quitting twice does no harm, and joining again puts b at the end.
  b.Quit();
  b.Quit();
  b.Join();
  EXPECT_EQ(Raise(), "acb");
  c.Object().Destroy();
  RunFrames();
  EXPECT_EQ(Raise(), "ab");
}

TEST_F(GameEventTest, ListenersMayChangeTheListAndRaiseWhileCalled) {
  a.once = [this] {
    b.Quit();
    b.Join();
  };
  // b left and rejoined during the round, and its new place is not visited until the next one.
  EXPECT_EQ(Raise(), "ac");

  a.once = [] { RefreshEvent::Trigger(Enum_RefreshEventType::Stat); };
  // The order is now a, c, b. After a's first mark the inner event adds "acb", then the outer one
  // goes on with "cb", so b hears Language last.
  EXPECT_EQ(Raise(), "aacbcb");
  EXPECT_EQ(b.last, Enum_RefreshEventType::Language);
}

}  // namespace
}  // namespace raxen
