/*
 * Draws random numbers from a seeded stream, or from scripted fractions while any are left.
 * Between and Below turn a fraction into a value for both sources, so a script lands where a
 * stream draw with that fraction would.
 */
#include "engine/core/random.h"

#include <algorithm>
#include <deque>

#include "engine/core/per_run.h"

namespace raxen {
namespace {

struct RandomState {
  Rng stream;
  std::deque<float> script;
};

// Returns max itself at 1, since rounding in the sum could miss it.
float Between(float min, float max, float fraction) { return fraction == 1 ? max : min + (max - min) * fraction; }

int Below(int min, int max, double fraction) {
  if (max <= min) return min;
  const int64_t span = int64_t{max} - min;
  // A scripted fraction may be 1: for 0 to 6 that gives 6, which is cut to 5. The span is 64 bits
  // wide because max - min can overflow an int.
  return static_cast<int>(min + std::min(static_cast<int64_t>(fraction * static_cast<double>(span)), span - 1));
}

}  // namespace

uint64_t Rng::NextBits() {
  // SplitMix64.
  uint64_t bits = _state += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

// The top 24 bits fit a float exactly, and dividing by their largest value makes both ends
// reachable.
float Rng::Range(float min, float max) { return Between(min, max, static_cast<float>(NextBits() >> 40) / 0xffffff); }

int Rng::Range(int min, int max) { return Below(min, max, NextUnit()); }

void Random::Seed(uint64_t seed) { PerRun<RandomState>().stream = Rng(seed); }

float Random::Value() {
  auto& state = PerRun<RandomState>();
  if (state.script.empty()) return state.stream.Range(0.0f, 1.0f);
  const float fraction = state.script.front();
  state.script.pop_front();
  return fraction;
}

float Random::Range(float min, float max) { return Between(min, max, Value()); }

int Random::Range(int min, int max) {
  auto& state = PerRun<RandomState>();
  // A scripted draw leaves the stream where it was.
  return state.script.empty() ? state.stream.Range(min, max) : Below(min, max, Value());
}

uint64_t Random::NextSeed() { return PerRun<RandomState>().stream.NextBits(); }

void Random::Script(const std::vector<float>& fractions) {
  PerRun<RandomState>().script.assign(fractions.begin(), fractions.end());
}

}  // namespace raxen
