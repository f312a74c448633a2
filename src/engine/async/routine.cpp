/*
 * Passes starts, stops and queries on to the Scheduler, which holds the tasks; a Routine is just a
 * key to look one up. Starting adopts the task first and runs its first step after that.
 */
#include "engine/async/routine.h"

#include "engine/async/scheduler.h"
#include "engine/scene/component.h"

namespace raxen {

void Routine::Restart(Component& owner, Task<> task) {
  Stop();
  // On an inactive owner the new task is dropped unrun, though the old routine has been stopped.
  if (owner.Object().ActiveInHierarchy()) owner._routines.Start(std::move(task), *this);
}

void Routine::Stop() { Scheduler::Get().Stop(*this); }

bool Routine::IsRunning() const { return Scheduler::Get().IsRunning(*this); }

Routine StartTask(Task<> task) {
  const Routine routine = Scheduler::Get().Adopt(std::move(task));
  Scheduler::Get().RunFirstStep(routine);
  return routine;
}

Routine RoutineGroup::Start(Task<> task) {
  Routine routine;
  Start(std::move(task), routine);
  return routine;
}

void RoutineGroup::Start(Task<> task, Routine& name) {
  std::erase_if(_routines, [](Routine routine) { return !routine.IsRunning(); });
  name = Scheduler::Get().Adopt(std::move(task));
  _routines.push_back(name);
  Scheduler::Get().RunFirstStep(name);
}

void RoutineGroup::StopAll() {
  while (!_routines.empty()) {
    // Taken off the list before it is stopped, because destructors in its frames may start or stop
    // routines of this group.
    Routine last = _routines.back();
    _routines.pop_back();
    last.Stop();
  }
}

}  // namespace raxen
