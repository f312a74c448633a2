#pragma once

#include <mutex>

#include "engine/core/per_run.h"
#include "engine/scene/world.h"

namespace raxen {

/// The base of a component with one instance that outlives scene loads. Unlike a SingletonBehaviour it never comes
/// back: once the application quits or an instance is destroyed there is none, so teardown code cannot revive it.
template <class T>
class MonoSingleton : public Component {
 public:
  static T* Instance() {
    // Recursive, because the new component's creation step may ask for the instance too.
    static std::recursive_mutex _lock;
    const std::scoped_lock guard(_lock);

    Shared& shared = PerRun<Shared>();
    if (shared._isAppIsClosing) return nullptr;
    if (!shared._instance) shared._instance = World::Find<T>();
    if (!shared._instance) {
      SceneObject& object = SceneObject::Create(FullTypeName(typeid(T)) + " (Singleton)");
      object.KeepAcrossScenes();
      shared._instance = &object.AddComponent<T>();
    }
    return shared._instance.Get();
  }

 protected:
  void OnApplicationQuit() override { PerRun<Shared>()._isAppIsClosing = true; }
  void OnDestroy() override { PerRun<Shared>()._isAppIsClosing = true; }

 private:
  struct Shared {
    Handle<T> _instance;
    bool _isAppIsClosing = false;
  };
};

}  // namespace raxen
