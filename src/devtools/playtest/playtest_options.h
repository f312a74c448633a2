#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/clock.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"

namespace raxen {

/// The command line of raxen-playtest, which the other drivers of the game share. With no --data, a new folder is made
/// that lasts as long as this object.
class PlaytestOptions {
 public:
  /// Throws std::runtime_error with the usage for anything it does not know: `program`, with {} where the options go.
  explicit PlaytestOptions(const std::vector<std::string>& arguments = {},
                           std::string_view program = "raxen-playtest {} < script");
  PlaytestOptions(const PlaytestOptions&) = delete;
  PlaytestOptions& operator=(const PlaytestOptions&) = delete;
  ~PlaytestOptions();

  /// "usage: " and `program`, with the options in place of its {}.
  static std::string Usage(std::string_view program);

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
