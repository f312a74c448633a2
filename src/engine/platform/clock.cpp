/*
 * Reads kernel clocks as seconds in a double, taking elapsed time from CLOCK_BOOTTIME because
 * CLOCK_MONOTONIC stands still during suspend.
 */
#include "engine/platform/clock.h"

#include <ctime>

namespace raxen {
namespace {

double Read(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

double SystemClock::Seconds() const { return Read(CLOCK_BOOTTIME); }

double SystemClock::UnixSeconds() const { return Read(CLOCK_REALTIME); }

}  // namespace raxen
