// A simple player plays the real game from its first launch, day after day, and the game's pace is checked against
// its targets. docs/balance.md describes the options and the results.

#include <fmt/core.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <stdexcept>

#include "app/game.h"
#include "app/scenes.h"
#include "devtools/playtest/playtest.h"
#include "devtools/playtest/playtest_options.h"
#include "diarist.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "pace.h"
#include "player.h"

namespace raxen {
namespace {

constexpr double kSecondsADay = 24 * 60 * 60;
constexpr double kMinutesOnFirstDay = 180;
constexpr double kMinutesOnLaterDays = 60;

Habit ParseHabit(std::string_view name) {
  if (name == "diligent") return Habit::Diligent;
  if (name == "follower") return Habit::GuideFollower;
  if (name == "impatient") return Habit::Impatient;
  throw std::runtime_error(fmt::format("--player is diligent, follower or impatient, not {}", name));
}

/// The playthrough's own options. All others are those of raxen-playtest.
struct Plan {
  explicit Plan(const std::vector<std::string>& arguments) {
    for (size_t i = 0; i < arguments.size(); ++i) {
      const bool hasValue = i + 1 < arguments.size();
      if (hasValue && arguments[i] == "--days") {
        days = std::stoi(arguments[++i]);
      } else if (hasValue && arguments[i] == "--minutes") {
        minutes = std::stod(arguments[++i]);
      } else if (hasValue && arguments[i] == "--fights") {
        fightsFile = arguments[++i];
      } else if (hasValue && arguments[i] == "--player") {
        habit = ParseHabit(arguments[++i]);
      } else {
        others.push_back(arguments[i]);
      }
    }
  }

  int days = 45;
  double minutes = std::numeric_limits<double>::infinity();
  std::string fightsFile;
  Habit habit = Habit::Diligent;
  std::vector<std::string> others;
};

/// One start of the game, played up to a minute of the whole play time and then left as a player leaves it.
void PlayDay(const PlaytestOptions& options, Habit habit, VirtualClock& clock, Diary& diary, double untilMinute) {
  // With the same seed at every start, each day would draw the same summons.
  const uint64_t seed = options.seed * 1000 + diary.now.day;
  Game game(clock, {options.dataFolder, seed, [&] { Playtest::Prepare(options, diary.errors); }});
  Finger finger(game.GetEngine(), clock);
  game.Start();
  if (!finger.WaitUntil([] { return Scenes::ActiveName() == kGameScene; }, 10)) {
    throw std::runtime_error("the game does not boot");
  }
  auto& diarist = SceneObject::Create("Diarist").AddComponent<Diarist>(diary);
  finger.Wait(2);
  Player(finger, diary, habit).PlayUntil(untilMinute);
  diarist.CloseDay();
  game.GetEngine().Shutdown();
}

bool Play(const Plan& plan) {
  const PlaytestOptions options(
      plan.others,
      "raxen-playthrough [--days N] [--minutes M] [--fights FILE] [--player diligent|follower|impatient] {}");
  VirtualClock clock(options.now);
  Diary diary;
  while (diary.now.day < plan.days && diary.now.minute < plan.minutes && !diary.IsOver()) {
    const int daysPast = diary.now.day++;
    clock.Advance(daysPast * kSecondsADay - clock.Seconds());
    PlayDay(options, plan.habit, clock, diary,
            std::min(plan.minutes, kMinutesOnFirstDay + daysPast * kMinutesOnLaterDays));
    if (!plan.fightsFile.empty()) {
      std::ofstream file(plan.fightsFile);
      WriteFights(diary, file);
      if (!file) throw std::runtime_error("cannot write " + plan.fightsFile);
    }
  }
  fmt::print("seed {}; the clock stands at --now {:.0f}\n\n", options.seed, std::ceil(clock.UnixSeconds()));
  return CheckPace(diary, plan.habit);
}

}  // namespace
}  // namespace raxen

int main(int argc, char** argv) {
  try {
    return raxen::Play(raxen::Plan({argv + 1, argv + argc})) ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
