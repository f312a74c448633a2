#pragma once

#include <cstdint>
#include <vector>

#include "engine/async/task.h"

namespace raxen {

class Component;

/// A started Task. This is only a name for it: copying or dropping one changes nothing.
///
/// A routine runs to its first wait inside the call that starts it. Stopping is how anything is cancelled: the routine
/// and all that it awaits are destroyed where they wait. One that is stopped while it runs, by itself too, goes on to
/// its next co_await and ends there.
class Routine {
 public:
  /// Stops the routine named so far and starts `task` on `owner` in its place. The name is taken before the task's
  /// first step, so that step can already stop or replace it.
  void Restart(Component& owner, Task<> task);

  /// Does nothing when the routine has ended or was never started.
  void Stop();

  bool IsRunning() const;

 private:
  friend class Scheduler;

  uint32_t _slot = 0;
  uint64_t _id = 0;
};

/// Starts a free task: one that belongs to no object and runs until it ends, is stopped or the run is over.
Routine StartTask(Task<> task);

/// Routines that are stopped together, at the latest when the group is destroyed.
class RoutineGroup {
 public:
  RoutineGroup() = default;
  RoutineGroup(const RoutineGroup&) = delete;
  RoutineGroup& operator=(const RoutineGroup&) = delete;
  ~RoutineGroup() { StopAll(); }

  Routine Start(Task<> task);

  /// As Start, and sets `name` before the task's first step.
  void Start(Task<> task, Routine& name);

  void StopAll();

 private:
  std::vector<Routine> _routines;
};

}  // namespace raxen
