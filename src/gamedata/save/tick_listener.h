#pragma once

namespace raxen {

/// Something that the game clock calls once a second; see TimeManager::AddOnTickCallback.
/// A listener that is destroyed leaves the clock by itself.
class TickListener {
 public:
  virtual void Tick() = 0;

 protected:
  TickListener() = default;
  TickListener(const TickListener&) = delete;
  TickListener& operator=(const TickListener&) = delete;
  ~TickListener();

 private:
  friend class TimeManager;
  class TimeManager* _clock = nullptr;
};

}  // namespace raxen
