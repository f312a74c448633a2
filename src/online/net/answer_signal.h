#pragma once

#include "engine/core/signal.h"

namespace raxen {

/// The event of a client that keeps its last answer: a listener that comes late is called with it at once.
template <class... Args>
class AnswerSignal : private Signal<Args...> {
  using Base = Signal<Args...>;

 public:
  using typename Base::Callback;

  /// Calls a new listener with the kept answer, if there is one.
  using Replay = void (*)(const Callback& listener);

  explicit AnswerSignal(Replay replay) : _replay(replay) {}

  int Add(const Callback& listener) { return Greet(Base::Add(listener), listener); }
  int Add(const Tracked& owner, const Callback& listener) { return Greet(Base::Add(owner, listener), listener); }

  using Base::Raise;
  using Base::Remove;
  using Base::RemoveAllOf;

 private:
  int Greet(int id, const Callback& listener) {
    _replay(listener);
    return id;
  }

  Replay _replay;
};

}  // namespace raxen
