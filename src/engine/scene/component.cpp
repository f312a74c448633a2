/*
 * Passes a component's switching, its routines and the steps it does without on to the World and
 * to Routine.
 */
#include "engine/scene/component.h"

#include "engine/scene/world.h"

namespace raxen {

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  // Changed before Settle, which is given the component in its new state.
  _enabled = enabled;
  ++World::Get()._treeVersion;
  World::Get().Settle(*this);
}

Routine Component::StartRoutine(Task<> task) {
  Routine routine;
  routine.Restart(*this, std::move(task));
  return routine;
}

void Component::Forgo(Step step) {
  World::Get().Unlist(*this, step);
  _listed[step] = kForgone;
}

}  // namespace raxen
