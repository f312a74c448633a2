#pragma once

#include <vector>

#include "framework/multi_pool_item.h"
#include "framework/pool_base.h"

namespace raxen {

/// A scene singleton that keeps copies of several object templates and hands them out by a selector. `ObjPool` is the
/// deriving class and `ObjPrefab` the pooled MultiPoolItem.
///
/// A template is a function, which cannot be asked what it makes. So the pool builds one sample of each under a hidden
/// object, where no step of it ever runs: `PoolAmount`, and what a selector looks at, must be set by the template.
template <class ObjPool, class ObjPrefab>
class ObjectMultiPool : public PoolBase<ObjPool, ObjPrefab> {
 public:
  std::vector<Prefab<ObjPrefab>> m_ItemsToPool;

  /// The first free object that `selector(ObjPrefab&)` accepts; else one new copy of the first template that it
  /// accepts, which is not hidden; else null.
  template <class Selector>
  ObjPrefab* GetPooledObject(Selector&& selector) {
    ObjPrefab* free = this->FindFree(selector);
    if (free != nullptr || !this->m_PoolExpansion) return free;
    for (size_t i = 0; i < m_ItemsToPool.size(); ++i) {
      if (!selector(Sample(i))) continue;
      ObjPrefab& copy = this->MakeCopy(m_ItemsToPool[i]);
      return this->m_PooledObjects.emplace_back(&copy);
    }
    return nullptr;
  }

 private:
  void MakeFirstCopies() override {
    for (size_t i = 0; i < m_ItemsToPool.size(); ++i) {
      for (int left = Sample(i).PoolAmount; left > 0; --left) this->AddHidden(this->MakeCopy(m_ItemsToPool[i]));
    }
  }

  ObjPrefab& Sample(size_t index) {
    if (_shelf == nullptr) {
      _shelf = &this->Object().CreateChild("Templates");
      _shelf->SetActive(false);
    }
    while (_samples.size() <= index) _samples.push_back(&World::Instantiate(m_ItemsToPool[_samples.size()], _shelf));
    return *_samples[index];
  }

  SceneObject* _shelf = nullptr;
  std::vector<ObjPrefab*> _samples;
};

}  // namespace raxen
