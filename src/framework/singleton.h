#pragma once

#include "engine/core/per_run.h"

namespace raxen {

/// The base of a plain class with one instance, which is made at first use and lasts for the run.
template <class T>
class Singleton {
 public:
  static T& Instance() { return PerRun<T>(); }
};

}  // namespace raxen
