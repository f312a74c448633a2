#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/log.h"

namespace raxen {

using Action = std::function<void()>;

/// A list of callbacks, called in the order they were added. A callback may add, remove or raise while it runs: a
/// removed one is not called, an added one waits for the next raise. An exception from one is logged and the rest run.
template <class... Args>
class Signal {
 public:
  using Callback = std::function<void(Args...)>;

  /// Returns an id for Remove; never 0.
  int Add(Callback callback) { return Append(nullptr, std::move(callback)); }

  /// Adds a callback that is dropped when `owner` is destroyed.
  int Add(const Tracked& owner, Callback callback) { return Append(&owner, std::move(callback)); }

  void Remove(int id) {
    RemoveIf([id](const Entry& entry) { return entry.id == id; });
  }
  void RemoveAllOf(const Tracked& owner) {
    RemoveIf([&owner](const Entry& entry) { return entry.owner == &owner; });
  }
  void Clear() {
    RemoveIf([](const Entry&) { return true; });
  }

  void Raise(Args... args) {
    ++_depth;
    for (size_t i = 0, count = _entries.size(); i < count; ++i) {
      Entry& entry = *_entries[i];
      if (entry.IsLive()) Guarded([&] { entry.callback(args...); });
    }
    --_depth;
    Sweep();
  }

 private:
  struct Entry {
    bool IsLive() const { return !removed && (!owned || owner); }

    int id;
    Callback callback;
    Handle<const Tracked> owner;
    bool owned;
    bool removed = false;
  };

  int Append(const Tracked* owner, Callback callback) {
    _entries.push_back(std::make_unique<Entry>(Entry{++_lastId, std::move(callback), owner, owner != nullptr}));
    return _lastId;
  }

  template <class Predicate>
  void RemoveIf(Predicate matches) {
    for (auto& entry : _entries) entry->removed |= matches(*entry);
    Sweep();
  }

  void Sweep() {
    if (_depth == 0) std::erase_if(_entries, [](const auto& entry) { return !entry->IsLive(); });
  }

  // Boxed, so that a running callback stays in place while the list grows.
  std::vector<std::unique_ptr<Entry>> _entries;
  int _lastId = 0;
  int _depth = 0;
};

}  // namespace raxen
