#pragma once

#include <memory>
#include <utility>

#include "engine/core/per_run.h"

namespace raxen {

/// How a lower layer calls a higher one. The lower layer declares an interface whose operations do nothing by default
/// and calls `Port<Interface>::Get()`; the app wires the real implementation, a test a recorder, or nothing at all.
template <class Interface>
class Port {
 public:
  static Interface& Get() {
    auto& wired = PerRun<Socket>().wired;
    if (!wired) wired = std::make_unique<Interface>();
    return *wired;
  }

  /// Makes an `Implementation` and routes the port to it for the rest of the run.
  template <class Implementation, class... Args>
  static Implementation& Wire(Args&&... args) {
    auto made = std::make_unique<Implementation>(std::forward<Args>(args)...);
    Implementation& implementation = *made;
    PerRun<Socket>().wired = std::move(made);
    return implementation;
  }

 private:
  struct Socket {
    std::unique_ptr<Interface> wired;
  };
};

}  // namespace raxen
