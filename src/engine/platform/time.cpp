/*
 * Holds the values behind the getters in one shared state. BeginFrame moves the frame lengths,
 * both sums and the frame count on together, whereas real time is set on its own and calendar time
 * is read from the clock at each call.
 */
#include "engine/platform/time.h"

#include <algorithm>

#include "engine/core/per_run.h"
#include "engine/platform/clock.h"

namespace raxen {
namespace {

struct TimeState {
  const Clock* clock = nullptr;
  float delta = 0;
  float unscaledDelta = 0;
  double now = 0;
  double unscaledNow = 0;
  double realNow = 0;
  int64_t frameCount = 0;
  float scale = 1;
  int targetFrameRate = 60;
};

TimeState& State() { return PerRun<TimeState>(); }

}  // namespace

float Time::Delta() { return State().delta; }
float Time::UnscaledDelta() { return State().unscaledDelta; }
double Time::Now() { return State().now; }
double Time::UnscaledNow() { return State().unscaledNow; }
double Time::RealNow() { return State().realNow; }
// Until Start has supplied a clock, the system's own is read.
double Time::UnixNow() { return State().clock ? State().clock->UnixSeconds() : SystemClock().UnixSeconds(); }
int64_t Time::FrameCount() { return State().frameCount; }
float Time::Scale() { return State().scale; }
// Negative values and NaN fail the comparison and become 0, which halts game time while unscaled
// time runs on.
void Time::SetScale(float scale) { State().scale = scale > 0 ? scale : 0; }
int Time::TargetFrameRate() { return State().targetFrameRate; }
void Time::SetTargetFrameRate(int framesPerSecond) { State().targetFrameRate = std::max(framesPerSecond, 1); }

// Only the address is kept, so the clock must outlive its use here.
void Time::Start(const Clock& clock) { State().clock = &clock; }

void Time::SetRealNow(double seconds) { State().realNow = seconds; }

void Time::BeginFrame(double length) {
  TimeState& state = State();
  state.unscaledDelta = static_cast<float>(length);
  state.delta = static_cast<float>(length * state.scale);
  state.unscaledNow += length;
  // At scale 0.5, a length of 0.02 adds 0.01 here and 0.02 to unscaledNow.
  state.now += length * state.scale;
  ++state.frameCount;
}

}  // namespace raxen
