#pragma once

#include "engine/core/port.h"
#include "framework/option.h"

namespace raxen {

/// Gives the sound its switches and volumes. This base has the settings of a first launch.
class OptionPort {
 public:
  virtual ~OptionPort() = default;

  virtual Option CurrentOption() const { return {}; }
};

}  // namespace raxen
