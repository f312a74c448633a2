#pragma once

#include <vector>

#include "framework/singleton_behaviour.h"

namespace raxen {

/// When a pool fills itself: at its creation, at its start, or at the first request.
enum class PoolInitOption { Awake, Start, Lazy };

/// What ObjectPool and ObjectMultiPool share. The pooled objects are children of the pool's object and are never
/// destroyed by it. One is in use while it is shown and its component is switched on; hiding it gives it back.
template <class ObjPool, class ObjPrefab>
class PoolBase : public SingletonBehaviour<ObjPool> {
 public:
  PoolInitOption m_PoolInitOption = PoolInitOption::Awake;

  /// Whether the pool grows when nothing fitting is free.
  bool m_PoolExpansion = true;

  /// Takes in the objects that are already shown below the pool and makes the first copies. Only the first call counts.
  virtual void InitPool() {
    if (m_Init) return;
    m_Init = true;
    for (ObjPrefab* placed : this->Object().template GetComponentsInChildren<ObjPrefab>()) AddHidden(*placed);
    MakeFirstCopies();
  }

  void HideAll() {
    // By index: hiding runs callbacks, and one of them may make the pool grow.
    for (size_t i = 0; i < m_PooledObjects.size(); ++i) m_PooledObjects[i]->SafeSetActive(false);
  }

  int GetActiveObjectCount() const {
    int count = 0;
    for (const ObjPrefab* object : m_PooledObjects) count += object->IsActiveAndEnabled();
    return count;
  }

 protected:
  void OnCreate() override {
    SingletonBehaviour<ObjPool>::OnCreate();
    InitPoolAt(PoolInitOption::Awake);
  }

  void OnStart() override { InitPoolAt(PoolInitOption::Start); }

  virtual void MakeFirstCopies() = 0;

  template <class Selector>
  ObjPrefab* FindFree(Selector&& accepts) {
    InitPoolAt(PoolInitOption::Lazy);
    for (ObjPrefab* object : m_PooledObjects) {
      if (!object->IsActiveAndEnabled() && accepts(*object)) return object;
    }
    return nullptr;
  }

  ObjPrefab& MakeCopy(const Prefab<ObjPrefab>& prefab) { return World::Instantiate(prefab, &this->Object()); }

  ObjPrefab& AddHidden(ObjPrefab& object) {
    object.SafeSetActive(false);
    return *m_PooledObjects.emplace_back(&object);
  }

  std::vector<ObjPrefab*> m_PooledObjects;
  bool m_Init = false;

 private:
  void InitPoolAt(PoolInitOption moment) {
    if (!m_Init && m_PoolInitOption == moment) InitPool();
  }
};

}  // namespace raxen
