/*
 * Keeps routines in reusable slots and drives them in a loop. Adopt stores a task, Step resumes
 * its innermost coroutine until it has to wait, ends or is stopped, and Resume steps those whose
 * wait belongs to the given point of the frame. An await does not resume the other coroutine
 * itself: it writes the next handle into the current record, and Step's loop picks it up.
 */
#include "engine/async/scheduler.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"

namespace raxen {

void detail::Wait::await_suspend(std::coroutine_handle<> waiter) {
  const bool mustWait = !IsOver();
  Scheduler::Record& record = *Scheduler::Get()._current;
  record.next = waiter;
  // A wait that is over already leaves this null, so Step's loop resumes the waiter at once.
  record.wait = mustWait ? this : nullptr;
}

void detail::ContinueWith(std::coroutine_handle<> next) { Scheduler::Get()._current->next = next; }

Scheduler& Scheduler::Get() { return PerRun<Scheduler>(); }

Routine Scheduler::Adopt(Task<> task) {
  // Ids are never used twice, not even by a later run, so a stale name cannot stop a stranger.
  static uint64_t lastId = 0;
  if (_freeSlots.empty()) {
    _freeSlots.push_back(static_cast<uint32_t>(_records.size()));
    _records.emplace_back();
  }
  Routine routine;
  routine._slot = _freeSlots.back();
  routine._id = ++lastId;
  _freeSlots.pop_back();

  Record& record = _records[routine._slot];
  record.id = routine._id;
  record.next = task._frame;
  record.task = std::move(task);
  _order.push_back(routine);
  return routine;
}

void Scheduler::RunFirstStep(Routine routine) { Step(routine); }

void Scheduler::Stop(Routine routine) {
  Record* record = Find(routine);
  if (record == nullptr) return;
  record->stopped = true;
  // A routine on the stack still needs its frames; Step releases it once control is back there.
  if (!record->onStack) Release(routine);
}

void Scheduler::StopAll() {
  for (size_t i = 0; i < _order.size(); ++i) Stop(_order[i]);
}

bool Scheduler::IsRunning(Routine routine) {
  const Record* record = Find(routine);
  return record != nullptr && !record->stopped;
}

void Scheduler::Resume(ResumePoint point) {
  // The count is taken first, so routines started during this pass are not stepped by it. Indexing
  // survives a growing _order.
  for (size_t i = 0, count = _order.size(); i < count; ++i) {
    const Record* record = Find(_order[i]);
    if (record != nullptr && record->wait != nullptr && record->wait->Point() == point) Step(_order[i]);
  }
  std::erase_if(_order, [this](Routine routine) { return Find(routine) == nullptr; });
}

Scheduler::Record* Scheduler::Find(Routine routine) {
  if (routine._id == 0 || routine._slot >= _records.size()) return nullptr;
  Record& record = _records[routine._slot];
  return record.id == routine._id ? &record : nullptr;
}

void Scheduler::Step(Routine routine) {
  // The reference holds even if the step adopts more routines, as a deque does not move its
  // elements when it grows at the end.
  Record& record = _records[routine._slot];
  Record* const outer = std::exchange(_current, &record);
  record.onStack = true;
  try {
    if (record.wait != nullptr && record.wait->IsOver()) record.wait = nullptr;
    while (record.next && record.wait == nullptr && !record.stopped) std::exchange(record.next, nullptr).resume();
    // A finished top task has its stored exception rethrown here, so that it reaches the log.
    if (record.task._frame && record.task._frame.done()) record.task.await_resume();
  } catch (...) {
    Log::CurrentException();
    record.stopped = true;
  }
  record.onStack = false;
  _current = outer;
  if (record.stopped || !record.next) Release(routine);
}

void Scheduler::Release(Routine routine) {
  // The frames go last, since the destructors of their locals may start and stop routines.
  const Task<> frames = std::move(_records[routine._slot].task);
  // Clearing the id makes old names miss in Find before the destructors of the frames run.
  _records[routine._slot] = Record();
  _freeSlots.push_back(routine._slot);
}

}  // namespace raxen
