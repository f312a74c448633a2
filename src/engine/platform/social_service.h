#pragma once

#include <functional>

namespace raxen {

/// The social platform, of which the game uses only the start-up. It counts activations and sends nothing anywhere.
class SocialService {
 public:
  static SocialService& Current();

  bool IsInitialized() const { return _isInitialized; }

  /// There is nothing to wait for, so `onComplete` is called before this returns.
  void Initialize(const std::function<void()>& onComplete);

  void ActivateApp() { ++_activations; }
  int Activations() const { return _activations; }

 private:
  bool _isInitialized = false;
  int _activations = 0;
};

}  // namespace raxen
