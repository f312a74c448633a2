#pragma once

#include "framework/singleton_behaviour.h"
#include "ui/framework/popup_stack.h"
#include "ui/kit/node_fwd.h"

namespace raxen {

/// The base of a screen: there is one of each, it is hidden from its creation, and the back key closes it. A screen
/// that takes arguments has an Open of its own, which stores them and calls this one last.
template <class T>
class UI_BasePopup : public SingletonBehaviour<T>, public IPopup {
 public:
  /// Redraws the screen from the current data.
  virtual void Refresh() = 0;

  void Open() override {
    PopupStack::Push(*this);
    this->Object().SetAsLastSibling();  // What is on top of the stack is in front.
    this->SafeSetActive(true);
    Refresh();
  }

  void Close() override {
    PopupStack::Pop(*this);
    this->SafeSetActive(false);
  }

 protected:
  void OnCreate() override {
    SingletonBehaviour<T>::OnCreate();
    this->SafeSetActive(false);
  }
};

}  // namespace raxen
