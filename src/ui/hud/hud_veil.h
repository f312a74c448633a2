#pragma once

#include "framework/singleton_behaviour.h"

namespace raxen {

/// On the HUD's canvas. Takes the whole HUD out of sight and reach for the story, while its widgets go on working.
class HudVeil final : public SingletonBehaviour<HudVeil> {
 public:
  void SetHudShown(bool isShown);
};

}  // namespace raxen
