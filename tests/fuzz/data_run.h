#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/platform/clock.h"

namespace raxen {

struct ServerSpecDataContainer;

/// The text of a document that the game ships with: `kind` is "spec" or "language".
std::string ShippedDocument(const std::string& kind);

/// One short run of the game's data layer, with its stores in memory and no screen.
class DataRun {
 public:
  DataRun();

  /// Stores a new player on the shipped tables, as the first start would.
  void StoreNewPlayer();

  /// Loads the player and starts the game scene's managers. Returns whether that worked.
  bool Load(bool isNewUser);

  /// Earns, buys, equips, summons and claims a little of everything, lets a day pass, and saves.
  void Play();

  /// What was thrown and caught during the run.
  const std::vector<std::string>& Exceptions() const { return _exceptions; }

 private:
  void Wait(double seconds);

  std::vector<std::string> _exceptions;
  VirtualClock _clock;
  Engine _engine{_clock};
};

}  // namespace raxen
