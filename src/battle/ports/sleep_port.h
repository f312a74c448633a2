#pragma once

namespace raxen {

/// The power-saving screen that the battle opens when nobody has touched the game for a while. This base has none.
class SleepPort {
 public:
  virtual ~SleepPort() = default;

  virtual bool IsSleepShown() { return false; }
  virtual void OpenSleep() {}
};

}  // namespace raxen
