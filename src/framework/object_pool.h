#pragma once

#include "framework/pool_base.h"

namespace raxen {

/// A scene singleton that keeps copies of one object template. `ObjPool` is the deriving class, which sets the fields
/// in its constructor, and `ObjPrefab` the pooled GameBehaviour.
template <class ObjPool, class ObjPrefab>
class ObjectPool : public PoolBase<ObjPool, ObjPrefab> {
 public:
  /// The copies made at first. The pool grows by half as many.
  int m_AmountToPool = 16;
  Prefab<ObjPrefab> m_ObjectPrefabToPool;

  /// The first free object, still hidden, for the caller to set up and show. Null when the pool cannot grow.
  ObjPrefab* GetPooledObject() {
    ObjPrefab* free = this->FindFree([](const ObjPrefab&) { return true; });
    return free == nullptr && this->m_PoolExpansion ? ExpandPool() : free;
  }

  /// Returns the last of the new copies; null when the growth step is 0.
  ObjPrefab* ExpandPool() { return AddCopies(m_AmountToPool / 2); }

 private:
  void MakeFirstCopies() override { AddCopies(m_AmountToPool); }

  ObjPrefab* AddCopies(int count) {
    ObjPrefab* last = nullptr;
    for (int i = 0; i < count; ++i) last = &this->AddHidden(this->MakeCopy(m_ObjectPrefabToPool));
    return last;
  }
};

}  // namespace raxen
