#pragma once

#include <span>

namespace raxen {

/// Keeps a busy mix from clipping. It turns both channels down at once when a sample would pass the ceiling, and lets
/// the level come back slowly, so that twenty hits sound loud instead of cracked. A quiet mix passes unchanged.
class Limiter {
 public:
  static constexpr float kCeiling = 0.95f;

  explicit Limiter(int sampleRate);

  /// `samples` are stereo, left and right in turn.
  void Process(std::span<float> samples);

 private:
  /// What is left of the peak after one sample.
  float _decay;
  float _peak = 0;
};

}  // namespace raxen
