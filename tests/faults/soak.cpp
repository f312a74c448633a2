// raxen-soak HOURS [options of raxen-playtest]: the game left running. See docs/faults.md.

#include <fmt/core.h>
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
#include "engine/scene/scenes.h"
#include "gamedata/save/option_manager.h"

namespace raxen {
namespace {

/// How far each measure may rise above what it was after the first hour. The stores' logs and the server's events fill
/// up to their fixed bounds in the first days.
[[maybe_unused]] constexpr double kResidentGrowth = 1.1;
constexpr double kComponentGrowth = 1.25;
constexpr double kMostDataMegabytes = 32;

struct Sample {
  double residentMegabytes = 0;
  double dataMegabytes = 0;
  size_t components = 0;
};

Sample TakeSample(const std::string& dataFolder) {
  constexpr double kMegabyte = 1 << 20;
  Sample sample;
  double pages = 0;
  std::ifstream("/proc/self/statm") >> pages >> pages;
  sample.residentMegabytes = pages * getpagesize() / kMegabyte;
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
    fmt::print("hour {}: {:.1f} MB resident, {:.1f} MB on disk, {} components\n", hour, now.residentMegabytes,
               now.dataMegabytes, now.components);
    std::fflush(stdout);
    Require(errors.empty(), "errors were logged");
#ifndef __SANITIZE_ADDRESS__  // Which holds freed memory back.
    Require(now.residentMegabytes <= first.residentMegabytes * kResidentGrowth, "the resident size grows");
#endif
    Require(now.components <= first.components * kComponentGrowth, "the scene grows");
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
