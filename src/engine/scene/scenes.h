#pragma once

#include <string>

#include "engine/core/signal.h"

namespace raxen {

enum class SceneLoad {
  /// Destroys every object that is not kept across scenes first.
  Replace,
  /// Adds the scene's objects to those that are there.
  Additive,
};

/// Scenes by name. A scene is a function that builds objects; all of them are built before any step runs.
class Scenes {
 public:
  static void Register(std::string name, Action build);

  /// Loads the scene at the end of the frame. A name that was not registered is logged, and nothing changes.
  static void Load(std::string name, SceneLoad mode = SceneLoad::Replace);

  /// Loads the scene at once. Only between frames.
  static void LoadNow(const std::string& name, SceneLoad mode = SceneLoad::Replace);

  /// The scene last loaded in place of another; empty before the first.
  static const std::string& ActiveName();

 private:
  friend class Engine;

  /// Returns whether it loaded any.
  static bool LoadRequested();
};

}  // namespace raxen
