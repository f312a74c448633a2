#pragma once

#include "engine/core/port.h"

namespace raxen {

/// Tells the number texts which language the player reads. This base is English.
class LanguagePort {
 public:
  virtual ~LanguagePort() = default;

  virtual bool IsKorean() const { return false; }
};

}  // namespace raxen
