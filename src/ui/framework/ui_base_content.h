#pragma once

#include <vector>

#include "ui/framework/ui_base_popup.h"

namespace raxen {

/// The base of a screen that lists slots of class S. Slots are made on demand and reused, never destroyed.
template <class T, class S>
class UI_BaseContent : public UI_BasePopup<T> {
 public:
  /// Makes `count` more slots.
  virtual void Expand(int count) {
    for (int i = 0; i < count; ++i) _slotList.push_back(&World::Instantiate(m_SlotPrefab, m_SlotParentTransform));
  }

 protected:
  /// Adopts the slots that the layout made, and runs the screen's own Close once.
  void OnCreate() override {
    SingletonBehaviour<T>::OnCreate();
    _slotList = m_SlotParentTransform->GetComponentsInChildren<S>();
    this->Close();
  }

  SceneObject* m_SlotParentTransform = nullptr;
  Prefab<S> m_SlotPrefab;
  std::vector<S*> _slotList;
};

}  // namespace raxen
