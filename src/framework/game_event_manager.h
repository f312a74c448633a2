#pragma once

#include "engine/core/handle.h"
#include "engine/core/per_run.h"
#include "engine/core/signal.h"

namespace raxen {

namespace detail {
/// The listeners of one kind of event. Each kind has a type of its own here, so raising looks nothing up.
template <class GEvent>
struct EventChannel : Tracked {
  Signal<GEvent> listeners;
};
}  // namespace detail

class GameEventListenerBase {};

/// Hears the events of one kind, from its registration until its removal or its end. A class may derive from this
/// once for each kind.
template <class GEvent>
class GameEventListener : public GameEventListenerBase {
 public:
  GameEventListener(const GameEventListener&) = delete;
  GameEventListener& operator=(const GameEventListener&) = delete;

  virtual void OnGameEvent(GEvent gameEventType) = 0;

 protected:
  GameEventListener() = default;
  ~GameEventListener() { Leave(); }

 private:
  friend class GameEventManager;

  void Leave() {
    if (_channel) _channel->listeners.Remove(_entry);
    _channel = nullptr;
  }

  Handle<detail::EventChannel<GEvent>> _channel;
  int _entry = 0;
};

/// The event bus: it lets data and battles say that something changed without knowing who listens. Raising calls the
/// listeners at once, in the order they registered, and allocates nothing. A listener may add, remove or raise while
/// it is called: a removed listener is not called, and an added one waits for the next raise.
class GameEventManager {
 public:
  /// Adding a listener twice keeps its first place.
  template <class GEvent>
  static void AddListener(GameEventListener<GEvent>& listener) {
    if (IsListenerExists(listener)) return;
    auto& channel = PerRun<detail::EventChannel<GEvent>>();
    const auto call = [&listener](GEvent gameEvent) { listener.OnGameEvent(gameEvent); };
    // A component falls silent as soon as its destruction begins, ahead of its destructor.
    const auto* component = dynamic_cast<const Tracked*>(&listener);
    listener._entry = component ? channel.listeners.Add(*component, call) : channel.listeners.Add(call);
    listener._channel = &channel;
  }

  template <class GEvent>
  static void RemoveListener(GameEventListener<GEvent>& listener) {
    listener.Leave();
  }

  template <class GEvent>
  static bool IsListenerExists(const GameEventListener<GEvent>& listener) {
    return static_cast<bool>(listener._channel);
  }

  template <class GEvent>
  static void TriggerGameEvent(GEvent gameEvent) {
    PerRun<detail::EventChannel<GEvent>>().listeners.Raise(gameEvent);
  }
};

/// What a listener calls for itself: `GameEventRegister::AddGameEventListening<RefreshEvent>(*this)`.
class GameEventRegister {
 public:
  template <class GEvent>
  static void AddGameEventListening(GameEventListener<GEvent>& caller) {
    GameEventManager::AddListener(caller);
  }

  template <class GEvent>
  static void RemoveGameEventListening(GameEventListener<GEvent>& caller) {
    GameEventManager::RemoveListener(caller);
  }
};

}  // namespace raxen
