#include "engine/async/waits.h"

#include "engine/platform/time.h"

namespace raxen {
namespace {

// Sixty sixtieths must count as a whole second, however they were rounded.
constexpr double kTolerance = 1e-6;

}  // namespace

NextFrame::NextFrame() : _frame(Time::FrameCount()) {}
bool NextFrame::IsOver() { return Time::FrameCount() > _frame; }

WaitSeconds::WaitSeconds(double seconds) : _end(Time::Now() + seconds - kTolerance) {}
bool WaitSeconds::IsOver() { return !(Time::Now() < _end) && NextFrame::IsOver(); }

WaitRealSeconds::WaitRealSeconds(double seconds) : _end(Time::RealNow() + seconds - kTolerance) {}
bool WaitRealSeconds::IsOver() { return !(Time::RealNow() < _end) && NextFrame::IsOver(); }

}  // namespace raxen
