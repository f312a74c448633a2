#pragma once

#include <memory>
#include <utility>

#include "engine/core/handle.h"
#include "engine/core/per_run.h"

namespace raxen {

/// How a lower layer calls a higher one. The lower layer declares an interface whose operations do nothing by default
/// and calls `Port<Interface>::Get()`; the app wires the real implementation, a test a recorder, or nothing at all.
template <class Interface>
class Port {
 public:
  static Interface& Get() {
    Socket& socket = PerRun<Socket>();
    if (socket.lender) return *socket.lent;
    if (!socket.wired) socket.wired = std::make_unique<Interface>();
    return *socket.wired;
  }

  /// Makes an `Implementation` and routes the port to it for the rest of the run.
  template <class Implementation, class... Args>
  static Implementation& Wire(Args&&... args) {
    auto made = std::make_unique<Implementation>(std::forward<Args>(args)...);
    Implementation& implementation = *made;
    PerRun<Socket>() = {std::move(made)};
    return implementation;
  }

  /// Routes the port to a component that implements it, for as long as the component lives.
  template <class Implementation>
  static void WireTo(Implementation& component) {
    PerRun<Socket>().lent = &component;
    PerRun<Socket>().lender = &component;
  }

 private:
  struct Socket {
    std::unique_ptr<Interface> wired;
    Interface* lent = nullptr;
    Handle<const Tracked> lender;
  };
};

}  // namespace raxen
