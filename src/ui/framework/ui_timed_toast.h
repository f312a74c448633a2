#pragma once

#include "framework/singleton_behaviour.h"
#include "ui/kit/node_fwd.h"

namespace raxen {

/// The life of a toast: shown in full for a while, then fading out, in game time.
class ToastTimer {
 public:
  float DisplayTime = 2;
  float DisposeTime = 1;

 protected:
  void RestartTimer();

  /// Returns whether the toast's time is up.
  bool AdvanceTimer();

  CanvasGroup* _canvasGroup = nullptr;

 private:
  float _timer = 0;
};

/// The base of a notice that shows over the game and goes by itself. It takes no touches and is not on the popup stack.
template <class T>
class UI_TimedToast : public SingletonBehaviour<T>, public ToastTimer {
 protected:
  void OnCreate() override {
    SingletonBehaviour<T>::OnCreate();
    this->SafeSetActive(false);
  }

  /// Shows it, or shows it anew.
  void Show() {
    RestartTimer();
    this->SafeSetActive(true);
  }

  virtual void OnTimeUp() { this->SafeSetActive(false); }

 private:
  void OnFrame() override {
    if (AdvanceTimer()) OnTimeUp();
  }
};

}  // namespace raxen
