#include "gamedata/progression/player_life_planner.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/per_run.h"

namespace raxen {
namespace {

struct PlannerState {
  int _seedGacha = 0;
  std::mt19937 _randomGacha;
  unsigned _gachaCounter = 0;
};

}  // namespace

void PlayerLifePlanner::GenerateSeed(int seed1, unsigned gachaCounter) {
  PlannerState& state = PerRun<PlannerState>();
  state._seedGacha = seed1;
  state._gachaCounter = gachaCounter;
  state._randomGacha.seed(static_cast<unsigned>(seed1));
  state._randomGacha.discard(gachaCounter);
}

std::mt19937& PlayerLifePlanner::GachaRandom() { return PerRun<PlannerState>()._randomGacha; }

int PlayerLifePlanner::Random(int min, int max) {
  PlannerState& state = PerRun<PlannerState>();
  ++state._gachaCounter;
  // Exactly one number for each draw, which a standard distribution does not promise: resuming counts on it.
  const auto width = static_cast<std::uint64_t>(std::max<std::int64_t>(std::int64_t{max} - min, 0));
  return static_cast<int>(min + static_cast<std::int64_t>(state._randomGacha() * width >> 32));
}

}  // namespace raxen
