#pragma once

#include <array>
#include <cstdint>

#include "engine/async/routine.h"
#include "engine/core/handle.h"
#include "engine/scene/scene_object.h"

namespace raxen {

/// A piece of behaviour on a scene object. The World calls its steps; an exception from one is logged and the frame
/// goes on. Object() is not yet known in the constructor.
class Component : public Tracked {
 public:
  virtual ~Component() = default;

  SceneObject& Object() const { return *_object; }

  template <class T>
  T* GetComponent() const {
    return _object->GetComponent<T>();
  }

  /// A component that is switched off is deactivated while its object stays shown. Its routines go on.
  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return _enabled && _object->ActiveInHierarchy(); }

  /// Starts a routine that ends when the object is hidden or destroyed. On a hidden object nothing is started.
  Routine StartRoutine(Task<> task);
  void StopAllRoutines() { _routines.StopAll(); }

 protected:
  /// Inside AddComponent, also on a hidden object or during a build: the place to make what belongs to the component.
  virtual void OnAttach() {}

  /// Once, when the object is first active. Components that were built together run it in the order they were added.
  virtual void OnCreate() {}

  /// On each change of IsActiveAndEnabled.
  virtual void OnActivate() {}
  virtual void OnDeactivate() {}

  /// Once, before the first frame step.
  virtual void OnStart() {}

  /// After the last deactivation, if the creation step ever ran.
  virtual void OnDestroy() {}

  /// Sent to the active components.
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationPause(bool /*isPaused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Engine;
  friend class Routine;
  friend class SceneObject;
  friend class World;

  enum Step { kFixedStep, kFrameStep, kLateStep, kStepCount };

  // The repeated steps, to be overridden like the others. They are private because these defaults must never be called
  // as a base: each takes the component off its step's list, so that a step which is not overridden costs nothing.
  virtual void OnFixedStep() { Forgo(kFixedStep); }
  virtual void OnFrame() { Forgo(kFrameStep); }
  virtual void OnLateFrame() { Forgo(kLateStep); }

  void Forgo(Step step);

  static constexpr int32_t kNotListed = -1;
  static constexpr int32_t kForgone = -2;

  SceneObject* _object = nullptr;
  RoutineGroup _routines;
  /// For each step, where the component stands in the World's list.
  std::array<int32_t, kStepCount> _listed{kNotListed, kNotListed, kNotListed};
  bool _enabled = true;
  bool _created = false;
  bool _activated = false;
  bool _started = false;
};

}  // namespace raxen
