#include "engine/audio/limiter.h"

#include <algorithm>
#include <cmath>

namespace raxen {
namespace {

/// Long against the lowest notes, or the level would move within a wave and distort it.
constexpr float kReleaseSeconds = 0.25f;

}  // namespace

Limiter::Limiter(int sampleRate) : _decay(std::exp(-1 / (kReleaseSeconds * static_cast<float>(sampleRate)))) {}

void Limiter::Process(std::span<float> samples) {
  for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
    _peak = std::max({kCeiling, _peak * _decay, std::abs(samples[i]), std::abs(samples[i + 1])});
    const float gain = kCeiling / _peak;
    samples[i] *= gain;
    samples[i + 1] *= gain;
  }
}

}  // namespace raxen
