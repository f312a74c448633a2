#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/clock.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"

namespace raxen {

/// The command line of raxen-playtest. With no --data, a new folder is made that lasts as long as this object.
class PlaytestOptions {
 public:
  /// Throws std::runtime_error with the usage for anything it does not know.
  explicit PlaytestOptions(const std::vector<std::string>& arguments = {});
  PlaytestOptions(const PlaytestOptions&) = delete;
  PlaytestOptions& operator=(const PlaytestOptions&) = delete;
  ~PlaytestOptions();

  std::string dataFolder;
  uint64_t seed = 1;
  SystemLanguage language = SystemLanguage::English;
  Vec2 size = Screen::kDefaultSize;
  double now = VirtualClock::kDefaultStart;

 private:
  bool Take(const std::string& name, const std::string& value);

  bool _ownsFolder = false;
};

}  // namespace raxen
