#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/async/routine.h"

namespace raxen {

/// Owns every routine of the run and resumes those whose wait is over, oldest first. Game code uses Routine instead.
class Scheduler {
 public:
  static Scheduler& Get();

  /// Takes a task over without running any of it.
  Routine Adopt(Task<> task);
  void RunFirstStep(Routine routine);

  void Stop(Routine routine);
  void StopAll();
  bool IsRunning(Routine routine);
  /// How many routines are running, for a check that none is left behind.
  size_t RunningCount() const { return _records.size() - _freeSlots.size(); }

  void Resume(ResumePoint point);

 private:
  friend class detail::Wait;
  friend void detail::ContinueWith(std::coroutine_handle<> next);

  struct Record {
    uint64_t id = 0;
    Task<> task;
    /// The innermost coroutine, which runs next, and what it waits for.
    std::coroutine_handle<> next;
    detail::Wait* wait = nullptr;
    bool onStack = false;
    bool stopped = false;
  };

  Record* Find(Routine routine);
  void Step(Routine routine);
  void Release(Routine routine);

  std::deque<Record> _records;
  std::vector<uint32_t> _freeSlots;
  std::vector<Routine> _order;
  Record* _current = nullptr;
};

}  // namespace raxen
