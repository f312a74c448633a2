#pragma once

#include <cstdint>
#include <utility>

#include "engine/async/routine.h"

namespace raxen {

/// `co_await NextFrame()` goes on after the next frame's frame steps.
class NextFrame : public detail::Wait {
 public:
  NextFrame();
  bool IsOver() override;

 private:
  int64_t _frame;
};

/// Goes on after the late steps of this frame; asked for again from there, of the next.
class EndOfFrame final : public detail::Wait {
 public:
  bool IsOver() override { return std::exchange(_waited, true); }
  ResumePoint Point() const override { return ResumePoint::EndOfFrame; }

 private:
  bool _waited = false;
};

/// Waits in game time, which slow motion stretches. Always waits for the next frame at least.
class WaitSeconds final : public NextFrame {
 public:
  explicit WaitSeconds(double seconds);
  bool IsOver() override;

 private:
  double _end;
};

/// Waits in real time. Always waits for the next frame at least.
class WaitRealSeconds final : public NextFrame {
 public:
  explicit WaitRealSeconds(double seconds);
  bool IsOver() override;

 private:
  double _end;
};

/// Tests a condition at once, and then every frame until it holds.
template <class Condition>
class WaitUntil final : public detail::Wait {
 public:
  explicit WaitUntil(Condition condition) : _condition(std::move(condition)) {}
  bool IsOver() override { return _condition(); }

 private:
  Condition _condition;
};

/// Waits until another routine has ended or was stopped.
class WaitForRoutine final : public detail::Wait {
 public:
  explicit WaitForRoutine(Routine routine) : _routine(routine) {}
  bool IsOver() override { return !_routine.IsRunning(); }

 private:
  Routine _routine;
};

}  // namespace raxen
