#pragma once

#include <utility>

namespace raxen {

namespace detail {
void AtRunEnd(void (*release)());

/// Releases all per-run state, newest first. The Engine calls it when it ends.
void EndRun();
}  // namespace detail

/// The one T of the current run: made on first use and released with the Engine. State that would otherwise be a
/// static variable lives here, so that every run, and so every test, starts clean. Main thread only.
template <class T>
T& PerRun() {
  static T* instance = nullptr;
  if (instance == nullptr) [[unlikely]] {
    instance = new T();
    detail::AtRunEnd([] { delete std::exchange(instance, nullptr); });
  }
  return *instance;
}

}  // namespace raxen
