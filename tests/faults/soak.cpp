// raxen-soak HOURS [options of raxen-playtest]: the game left running. See docs/faults.md.

#include <fmt/core.h>
#include <malloc.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "app/game.h"
#include "app/scenes.h"
#include "battle/battles/battle_manager.h"
#include "devtools/debug_options.h"
#include "devtools/playtest/playtest.h"
#include "devtools/playtest/playtest_options.h"
#include "engine/async/scheduler.h"
#include "engine/scene/scenes.h"
#include "gamedata/save/option_manager.h"

namespace raxen {
namespace {

/// How far each measure may rise above what it was after the first hour. The stores' logs and the server's events fill
/// up to their fixed bounds in the first days.
[[maybe_unused]] constexpr double kMemoryGrowth = 1.1;
constexpr double kComponentGrowth = 1.25;
constexpr double kMostDataMegabytes = 32;
/// Routines come and go with the fight, a dozen or two at a time.
constexpr size_t kRoutineSlack = 50;

struct Sample {
  double residentMegabytes = 0;
  /// What is allocated and not freed, which a slow leak raises long before the resident size.
  double heapMegabytes = 0;
  double dataMegabytes = 0;
  size_t components = 0;
  size_t routines = 0;
};

Sample TakeSample(const std::string& dataFolder) {
  constexpr double kMegabyte = 1 << 20;
  Sample sample;
  double pages = 0;
  std::ifstream("/proc/self/statm") >> pages >> pages;
  sample.residentMegabytes = pages * getpagesize() / kMegabyte;
  sample.heapMegabytes = static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd) / kMegabyte;
  sample.routines = Scheduler::Get().RunningCount();
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder)) {
    std::error_code gone;
    if (const auto size = entry.file_size(gone); !gone) sample.dataMegabytes += static_cast<double>(size) / kMegabyte;
  }
  for (const SceneObject* root : World::Roots())
    sample.components += root->GetComponentsInChildren<Component>(true).size();
  return sample;
}

void Require(bool holds, const char* otherwise) {
  if (!holds) throw std::runtime_error(otherwise);
}

void Run(int hours, const PlaytestOptions& options) {
  VirtualClock clock(options.now);
  std::vector<std::string> errors;
  Game game(clock, {options.dataFolder, options.seed, [&] { Playtest::Prepare(options, errors); }});
  game.Start();
  Finger finger(game.GetEngine(), clock);
  Require(finger.WaitUntil([] { return Scenes::ActiveName() == kGameScene; }, 10), "no boot");
  DebugOptions::Current().CompleteGuide();
  OptionManager::Instance().ToggleAutoSkill(true);
  OptionManager::Instance().ToggleAutoRaxenMode(true);

  Sample first;
  for (int hour = 1; hour <= hours; ++hour) {
    BattleManager::Instance().ToggleAutoBossChallenge(true);
    finger.Wait(3600);
    const Sample now = TakeSample(options.dataFolder);
    if (hour == 1) first = now;
    fmt::print("hour {}: {:.1f} MB resident, {:.2f} MB allocated, {:.1f} MB on disk, {} components, {} routines\n",
               hour, now.residentMegabytes, now.heapMegabytes, now.dataMegabytes, now.components, now.routines);
    std::fflush(stdout);
    Require(errors.empty(), "errors were logged");
#ifndef __SANITIZE_ADDRESS__  // Which holds freed memory back, and keeps its own books.
    Require(now.residentMegabytes <= first.residentMegabytes * kMemoryGrowth, "the resident size grows");
    Require(now.heapMegabytes <= first.heapMegabytes * kMemoryGrowth, "the allocated memory grows");
#endif
    Require(now.components <= first.components * kComponentGrowth, "the scene grows");
    Require(now.routines <= first.routines + kRoutineSlack, "routines are left running");
    Require(now.dataMegabytes <= kMostDataMegabytes, "the data folder grows");
  }
  game.GetEngine().Shutdown();
}

}  // namespace
}  // namespace raxen

int main(int argc, char** argv) {
  try {
    constexpr std::string_view kProgram = "raxen-soak HOURS {}";
    if (argc < 2) throw std::runtime_error(raxen::PlaytestOptions::Usage(kProgram));
    raxen::Run(std::stoi(argv[1]), raxen::PlaytestOptions({argv + 2, argv + argc}, kProgram));
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
