#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <new>
#include <stdexcept>

#include "app/game.h"
#include "app/scenes.h"
#include "devtools/debug_options.h"
#include "devtools/playtest/playtest.h"
#include "devtools/playtest/playtest_options.h"
#include "engine/platform/window.h"
#include "engine/scene/scenes.h"
#include "figures.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/save/stage_data.h"

namespace {
thread_local long allocations = 0;
}

void* operator new(size_t size) {
  ++allocations;
  if (void* block = std::malloc(std::max<size_t>(size, 1))) return block;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* block) noexcept { std::free(block); }
[[gnu::noinline]] void operator delete(void* block, size_t /*size*/) noexcept { std::free(block); }

namespace raxen {
namespace {

constexpr int kFramesAMinute = 3600;
constexpr double kQuarterFrameMilliseconds = 1000.0 / 60 / 4;

double MillisecondsOf(const std::function<void()>& work) {
  const double start = ProcessorSeconds();
  work();
  return (ProcessorSeconds() - start) * 1000;
}

/// A booted game that is past the guide, and the measurements that can be taken of it.
class MeasuredGame {
 public:
  explicit MeasuredGame(const PlaytestOptions& options)
      : _clock(options.now),
        _game(_clock, {options.dataFolder, options.seed, [&] { Playtest::Prepare(options, _errors); }}) {
    _game.Start();
    if (!_finger.WaitUntil([] { return Scenes::ActiveName() == kGameScene; }, 10)) {
      throw std::runtime_error("the game did not boot");
    }
    _finger.RunFrames(1);
    DebugOptions::Current().CompleteGuide();
    _finger.Wait(30);
  }

  double TimesRealTime() {
    constexpr int kMinutes = 10;
    double milliseconds = 0;
    for (int minute = 0; minute < kMinutes; ++minute) {
      StayAwake();
      milliseconds += MillisecondsOf([&] { _finger.RunFrames(kFramesAMinute); });
    }
    if (!_errors.empty()) throw std::runtime_error(_errors.front());
    return kMinutes * 60'000 / milliseconds;
  }

  double PercentOfFramesThatAllocate() {
    StayAwake();
    int frames = 0;
    for (int frame = 0; frame < kFramesAMinute; ++frame) {
      const long before = allocations;
      _finger.RunFrames(1);
      if (allocations != before) ++frames;
    }
    return 100.0 * frames / kFramesAMinute;
  }

  int MostDrawCalls() {
    StayAwake();
    Window window(Window::Kind::Offscreen, "Raxen", Screen::kDefaultSize);
    int most = 0;
    for (int sample = 0; sample < 120; ++sample) {
      _finger.RunFrames(31);
      most = std::max(most, window.Paint());
      window.Present();
    }
    return most;
  }

  /// The tap's own frames and the next one, in which the screen starts. Closes the screen again.
  double MillisecondsToOpen(std::string_view button) {
    const Vec2 point = _finger.Reach(button);
    const double milliseconds = MillisecondsOf([&] {
      _finger.Tap(point);
      _finger.RunFrames(1);
    });
    _finger.Wait(1);
    _finger.Press(Key::Escape);
    _finger.Wait(1);
    return milliseconds;
  }

 private:
  void StayAwake() { _finger.Tap("UI_UserLevel"); }

  VirtualClock _clock;
  std::vector<std::string> _errors;
  Game _game;
  Finger _finger{_game.GetEngine(), _clock};
};

}  // namespace

void MeasureLogic(const PlaytestOptions& late) {
  const PlaytestOptions fresh;
  const double firstSpeed = MeasuredGame(fresh).TimesRealTime();
  Report("stage 0 undrawn, times real time", firstSpeed);

  MeasuredGame game(late);
  const double lateSpeed = game.TimesRealTime();
  ReportAtLeast(fmt::format("stage {} undrawn, times real time", int{PlayerDataManager::StageData().StageLevel}),
                lateSpeed, 500);
  ReportAtMost("  its frame, times one of stage 0", firstSpeed / lateSpeed, 2);
  Report("  % of all frames that allocate, quiet or not", game.PercentOfFramesThatAllocate());
  for (const char* screen :
       {"Character", "Equipment", "Skill", "Dungeon", "Gacha", "Quest", "Costume", "Option", "StageSelect"}) {
    ReportAtMost(fmt::format("first opening of {}, ms", screen),
                 game.MillisecondsToOpen(fmt::format("OnClick{}Button", screen)), kQuarterFrameMilliseconds);
  }
  ReportAtMost("saving everything on the device, ms",
               MillisecondsOf([] { PlayerDataManager::Instance().SaveLocalData(eDataType::ALL); }),
               kQuarterFrameMilliseconds);
  ReportAtMost("most draw calls in a minute of the late fight", game.MostDrawCalls(), 30);
}

}  // namespace raxen
