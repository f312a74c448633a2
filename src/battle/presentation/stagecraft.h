#pragma once

#include "engine/core/per_run.h"
#include "engine/core/random.h"

namespace raxen {

/// What the numbers and effects of the fight share.
struct Stagecraft {
  Rng scatter;
  int numbersShown = 0;
};

/// Chance that is only for show, kept apart so that it never changes the fight.
inline Rng& ShowRng() { return PerRun<Stagecraft>().scatter; }

/// A sorting order that puts a damage number over the health bars and over the numbers before it.
inline int NextNumberOrder() {
  constexpr int kOrders = 1 << 30;
  int& shown = PerRun<Stagecraft>().numbersShown;
  return shown = shown % kOrders + 1;
}

}  // namespace raxen
