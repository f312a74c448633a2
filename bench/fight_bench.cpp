// How much faster than real time the stage fight runs with its HUD while nothing is drawn. The counter `x_real_time`
// is that factor, and should stay above 500 in an optimised build.

#include <benchmark/benchmark.h>

#include "app/game.h"
#include "app/scenes.h"
#include "devtools/debug_options.h"
#include "devtools/playtest/playtest.h"
#include "devtools/playtest/playtest_options.h"
#include "engine/scene/scenes.h"
#include "gamedata/progression/skill_data.h"
#include "gamedata/save/player_data_manager.h"

namespace raxen {
namespace {

constexpr double kSecondsAnIteration = 60;

/// Fills every slot of the preset, and lets skills and rage go off by themselves.
void ArmTheHero(Finger& finger) {
  constexpr int kFirstPassiveSkill = 18;
  DebugOptions::Current().GetAllSkill();
  for (int slot = 0; slot < SkillPreset::kSlotCount; ++slot) {
    PlayerDataManager::SkillData().TryEquip(slot, slot, 0);
    PlayerDataManager::SkillData().TryEquip(kFirstPassiveSkill + slot, slot, 0);
  }
  finger.Tap("_toggleAutoSkill");
  finger.Tap("_toggleAutoRaxen");
}

void StageFight(benchmark::State& state, bool isArmed) {
  const PlaytestOptions options;
  VirtualClock clock;
  std::vector<std::string> errors;
  Game game(clock, {options.dataFolder, options.seed, [&] { Playtest::Prepare(options, errors); }});
  Finger finger(game.GetEngine(), clock);
  game.Start();
  if (!finger.WaitUntil([] { return Scenes::ActiveName() == kGameScene; }, 10)) return state.SkipWithError("no boot");
  finger.RunFrames(1);
  DebugOptions::Current().CompleteGuide();
  finger.Wait(1);
  if (isArmed) ArmTheHero(finger);

  for (auto iteration : state) {
    finger.Tap("UI_UserLevel");  // Keeps the sleep screen away.
    finger.Wait(kSecondsAnIteration);
  }
  if (!errors.empty()) return state.SkipWithError(errors.front().c_str());
  state.counters["x_real_time"] = {kSecondsAnIteration, benchmark::Counter::kIsIterationInvariantRate};
}

BENCHMARK_CAPTURE(StageFight, new_hero, false)->Iterations(30)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StageFight, skills_and_rage, true)->Iterations(30)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace raxen
