#pragma once

#include "engine/core/port.h"

namespace raxen {

/// The screens that the player opens over the battle. This base has none.
class ScreensPort {
 public:
  virtual ~ScreensPort() = default;

  virtual void CloseAllPopUp() {}
};

inline ScreensPort& Screens() { return Port<ScreensPort>::Get(); }

}  // namespace raxen
