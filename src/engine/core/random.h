#pragma once

#include <cstdint>
#include <vector>

namespace raxen {

/// A small, fast stream of random numbers that is the same on every machine for one seed. Whatever is only for show
/// (particles, shakes) keeps a stream of its own, so that drawing never changes the game.
class Rng {
 public:
  explicit Rng(uint64_t seed = 0) : _state(seed) {}

  uint64_t NextBits();

  /// From 0 up to but not including 1.
  double NextUnit() { return static_cast<double>(NextBits() >> 11) * 0x1p-53; }

  /// From `min` to `max`, both included.
  float Range(float min, float max);

  /// From `min` up to but not including `max`; `min` when there is no such number.
  int Range(int min, int max);

 private:
  uint64_t _state;
};

/// The game's one source of chance. The app seeds it; unseeded, every run draws the same numbers.
class Random {
 public:
  static void Seed(uint64_t seed);

  /// From 0 to 1, both included.
  static float Value();

  /// From `min` to `max`, both included.
  static float Range(float min, float max);

  /// From `min` up to but not including `max`; `min` when there is no such number.
  static int Range(int min, int max);

  /// A seed for another stream.
  static uint64_t NextSeed();

  /// For tests: the next draws land at these fractions (0 to 1) of their ranges, and then the stream goes on.
  static void Script(const std::vector<float>& fractions);
};

}  // namespace raxen
