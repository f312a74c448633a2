#pragma once

#include <random>

namespace raxen {

/// A seeded source for summon draws that can be resumed: given the number of draws taken so far, it goes on where it
/// left off, so restarting the game cannot re-roll a summon. The summons use the engine's generator at present.
class PlayerLifePlanner {
 public:
  static void GenerateSeed(int seed1, unsigned gachaCounter);
  static std::mt19937& GachaRandom();

  /// The next integer in [min, max); `min` when that is empty.
  static int Random(int min, int max);
};

}  // namespace raxen
