#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "devtools/playtest/finger.h"

namespace raxen {

class OffscreenSurface;
class PlaytestOptions;

/// Plays the lines of a script on a running game; docs/playtest.md lists them.
class Playtest {
 public:
  enum class Outcome { GoOn, Quit, Restart, Kill };

  /// Makes the device what the options say and the run repeatable, copies logged errors into `errors`, and installs
  /// the developers' tools.
  static void Prepare(const PlaytestOptions& options, std::vector<std::string>& errors);

  Playtest(Engine& engine, VirtualClock& clock, std::vector<std::string>& errors);
  ~Playtest();

  /// Throws std::runtime_error when the line makes no sense or what it asks for does not hold.
  Outcome Run(const std::string& line);

 private:
  class Words;

  void Until(Words& words);
  void Gone(Words& words);
  void See(Words& words);
  void Follow(Words& words);
  void Hold(Words& words);
  void Drag(Words& words);
  void Touch(Words& words);
  void Wheel(Words& words);
  void SetDebugOption(Words& words);
  OffscreenSurface& Surface();
  void Shot(Words& words);
  void Draws(Words& words);
  void Expect(Words& words, double patience);
  void SetPaused(bool isPaused);
  nlohmann::json State() const;

  Engine& _engine;
  VirtualClock& _clock;
  std::vector<std::string>& _errors;
  Finger _finger;
  std::unique_ptr<OffscreenSurface> _surface;
};

}  // namespace raxen
