#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/engine.h"

namespace raxen {

/// What differs between one way of running the game and another.
struct GameSetup {
  std::string dataFolder;
  uint64_t seed = 0;
  /// Runs once the data folder is open and before anything of the game does: the place to describe the device, to
  /// redirect the log and to add scenes.
  std::function<void()> prepare;
};

/// The whole game short of a window: the engine, the stores, the servers, every port wired, and the scenes.
class Game {
 public:
  /// Throws std::runtime_error when another copy of the game uses the data folder.
  Game(const Clock& clock, const GameSetup& setup);

  /// Loads the start-up scene and starts reading its pictures, so that a window made next can open on them whole
  /// without waiting for one after another.
  void LoadStartUpScene();

  /// Loads the start-up scene unless that was done, and starts the services that boot and go on to the game scene.
  /// Since they describe the display, in a window they come after the window.
  void Start();

  Engine& GetEngine() { return _engine; }

 private:
  Engine _engine;
  bool _isStartUpLoaded = false;
};

/// Plays in a window on the real clock, with the user's data folder of that name. Returns the process's exit code.
int PlayInWindow(const std::string& name, const std::function<void()>& prepare = {});

}  // namespace raxen
