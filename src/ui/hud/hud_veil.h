#pragma once

#include "framework/singleton_behaviour.h"

namespace raxen {

class CanvasGroup;

/// On the HUD's canvas. Takes the whole HUD out of sight and reach for the story, while its widgets go on working.
class HudVeil final : public SingletonBehaviour<HudVeil> {
 public:
  void SetHudShown(bool isShown);

  /// Out of reach at once, and out of sight over `seconds` in real time after `delay`, as a blackout fades in.
  void FadeOut(float delay, float seconds);

 private:
  CanvasGroup& Group();
};

}  // namespace raxen
