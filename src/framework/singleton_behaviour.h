#pragma once

#include <typeinfo>

#include "engine/core/per_run.h"
#include "engine/scene/world.h"
#include "framework/game_behaviour.h"

namespace raxen {

namespace detail {
void RejectDuplicateSingleton(SceneObject& object, const std::type_info& type);
}  // namespace detail

/// The base of a component of which the game keeps one: `class SoundManager : public SingletonBehaviour<SoundManager>`.
/// An instance is never unregistered; once its object is destroyed it counts as absent. An override of OnCreate calls
/// this one first.
template <class T>
class SingletonBehaviour : public GameBehaviour {
 public:
  /// The registered instance; else one on an active object; else a new one, on an object of its own that does not
  /// outlive the scene. The scene is searched only while none is registered.
  static T& Instance() {
    if (T* instance = TryGetInstance()) [[likely]] {
      return *instance;
    }
    T* found = World::Find<T>();
    if (found == nullptr) found = &SceneObject::Create(TypeName<T>()).template AddComponent<T>();
    m_Instance() = found;
    return *found;
  }

  /// The registered instance or null; it neither searches nor creates.
  static T* TryGetInstance() { return m_Instance().Get(); }

 protected:
  /// Registers this component, or, when another one is registered, complains and destroys this one's whole object.
  void OnCreate() override {
    Handle<T>& instance = m_Instance();
    if (!instance) {
      instance = static_cast<T*>(this);
    } else if (instance.Get() != this) {
      detail::RejectDuplicateSingleton(Object(), typeid(T));
    }
  }

  static Handle<T>& m_Instance() { return PerRun<Registration>().instance; }

 private:
  struct Registration {
    Handle<T> instance;
  };
};

}  // namespace raxen
