#pragma once

#include <string>

#include "engine/core/port.h"

namespace raxen {

/// What the data needs to know of the boot sequence and the server's answers. This base is a boot that never ends.
class BootPort {
 public:
  static constexpr float kDefaultAutoSaveInterval = 30;

  virtual ~BootPort() = default;

  /// Whether the boot sequence has finished: the clock is anchored and the player is loaded.
  virtual bool IsReady() const { return false; }

  /// Seconds between auto-saves, from the version answer.
  virtual float AutoSaveInterval() const { return kDefaultAutoSaveInterval; }

  virtual int UID() const { return 0; }

  /// The login answer as a text for crash reports, without its token.
  virtual std::string LoginText() const { return {}; }
};

inline BootPort& Boot() { return Port<BootPort>::Get(); }

}  // namespace raxen
