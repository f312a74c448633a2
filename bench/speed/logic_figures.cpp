#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <new>
#include <span>
#include <stdexcept>

#include "app/game.h"
#include "app/scenes.h"
#include "battle/characters/monster_event.h"
#include "battle/skills/player_active_skill.h"
#include "battle/skills/player_skill_manager.h"
#include "devtools/debug_options.h"
#include "devtools/playtest/playtest.h"
#include "devtools/playtest/playtest_options.h"
#include "engine/http/http.h"
#include "engine/platform/window.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/widget_query.h"
#include "figures.h"
#include "framework/game_event_manager.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/save/stage_data.h"
#include "ui/screens/summon/ui_gacha_popup_result.h"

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

/// Logic time: the processor time of this thread alone, as the built-in server works on a thread of its own.
double MillisecondsOf(const std::function<void()>& work) {
  const auto now = [] {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1000 + static_cast<double>(time.tv_nsec) / 1e6;
  };
  const double start = now();
  work();
  return now() - start;
}

/// Tells a quiet frame: one with no hit, that saves and sends nothing, shows no text that the frame before did not, and
/// comes a second or more after the last kill and cast, whose effects play out over that time.
class QuietFrames final : GameEventListener<MonsterEvent> {
 public:
  QuietFrames() { GameEventManager::AddListener<MonsterEvent>(*this); }

  /// Call before the frame.
  void Begin() {
    ++_framesSinceEvent;
    _isHit = false;
    _lastSave = PlayerDataManager::LastSaveDateTimestamp();
    _lastSent = Http::SentCount();
    _cooldowns = Cooldowns();
  }

  /// Call after it. Looking at the screen allocates, so it must come after the frame's count is taken.
  bool WasQuiet() {
    std::vector<std::string> texts;
    for (const VisibleWidget& widget : WidgetQuery::Visible()) {
      if (!widget.text.empty()) texts.push_back(std::move(widget.text));
    }
    std::ranges::sort(texts);
    const bool hasNewText = !std::ranges::includes(_texts, texts);
    _texts = std::move(texts);
    const bool hasSaved = PlayerDataManager::LastSaveDateTimestamp() != _lastSave || Http::SentCount() != _lastSent;
    // A cast starts the skill's cooldown.
    if (!std::ranges::equal(Cooldowns(), _cooldowns, std::less_equal())) _framesSinceEvent = 0;
    return !_isHit && _framesSinceEvent > kEffectFrames && !hasNewText && !hasSaved;
  }

 private:
  static constexpr int kEffectFrames = 60;
  static constexpr int kMostSkills = 64;

  static std::array<float, kMostSkills> Cooldowns() {
    std::array<float, kMostSkills> cooldowns{};
    for (int index = 0; index < kMostSkills; ++index) {
      if (const PlayerActiveSkill* skill = PlayerSkillManager::Instance().GetActiveSkill(index)) {
        cooldowns[index] = skill->RemainSkillCooldownTime();
      }
    }
    return cooldowns;
  }

  void OnGameEvent(MonsterEvent event) override {
    if (event.Type == Enum_MonsterEventType::Death) _framesSinceEvent = 0;
    _isHit = true;
  }

  int _framesSinceEvent = 0;
  bool _isHit = false;
  int64_t _lastSave = 0;
  int64_t _lastSent = 0;
  std::array<float, kMostSkills> _cooldowns{};
  std::vector<std::string> _texts;
};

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

  struct Allocating {
    double percentOfAll;
    double percentOfQuiet;
    int quiet;
  };

  /// The frames that allocate, among all of a minute and among its quiet ones.
  Allocating FramesThatAllocate() {
    StayAwake();
    QuietFrames watcher;
    watcher.WasQuiet();
    int allocating = 0;
    int quiet = 0;
    int quietAllocating = 0;
    for (int frame = 0; frame < kFramesAMinute; ++frame) {
      watcher.Begin();
      const long before = allocations;
      _finger.RunFrames(1);
      const bool allocated = allocations != before;
      const bool isQuiet = watcher.WasQuiet();
      allocating += allocated;
      quiet += isQuiet;
      quietAllocating += isQuiet && allocated;
    }
    return {100.0 * allocating / kFramesAMinute, quiet > 0 ? 100.0 * quietAllocating / quiet : 0, quiet};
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

  /// Taps its way to the last button, and times that tap's own frames and the next one, in which its screen starts.
  /// Closes every screen again.
  double MillisecondsToOpen(std::span<const std::string_view> taps) {
    for (const std::string_view tap : taps.first(taps.size() - 1)) {
      _finger.Tap(tap);
      _finger.Wait(1);
    }
    const Vec2 point = _finger.Reach(taps.back());
    const double milliseconds = MillisecondsOf([&] {
      _finger.Tap(point);
      _finger.RunFrames(1);
    });
    for (size_t i = 0; i < taps.size(); ++i) {
      _finger.Wait(1);
      _finger.Press(Key::Escape);
    }
    _finger.Wait(1);
    return milliseconds;
  }

  /// A summon's result screen, shown with ten items of the first kinds, and the frame in which it starts.
  double MillisecondsToShowSummonResult() {
    _finger.Tap("OnClickGachaButton");
    _finger.Wait(1);
    const std::vector<int> items(10, 0);
    const double milliseconds = MillisecondsOf([&] {
      UI_Gacha_Popup_Result::Instance().Open(Enum_GachaType::WeaponGacha, items);
      _finger.RunFrames(1);
    });
    for (int screen = 0; screen < 2; ++screen) {
      _finger.Wait(1);
      _finger.Press(Key::Escape);
    }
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
  const MeasuredGame::Allocating allocating = game.FramesThatAllocate();
  Report("  % of all frames that allocate", allocating.percentOfAll);
  Report("  quiet frames in that minute", allocating.quiet);
  ReportAtMost("  % of the quiet ones that allocate", allocating.percentOfQuiet, 0);
  struct Opening {
    const char* screen;
    std::vector<std::string_view> taps;
  };
  const Opening openings[] = {
      {"the hero", {"OnClickCharacterButton"}},
      {"the hero's stats", {"OnClickCharacterButton", "OpenStatPopup"}},
      {"gear", {"OnClickEquipmentButton"}},
      {"skills", {"OnClickSkillButton"}},
      {"dungeons", {"OnClickDungeonButton"}},
      {"a dungeon's entry", {"OnClickDungeonButton", "_btnEnter#0"}},
      {"a dungeon's sweep", {"OnClickDungeonButton", "_btnEnter#0", "_btnSweep"}},
      {"summons", {"OnClickGachaButton"}},
      {"a summon's odds", {"OnClickGachaButton", "OnClickLevelInfoButton"}},
      {"quests", {"OnClickQuestButton"}},
      {"costumes", {"OnClickCostumeButton"}},
      {"stages", {"OnClickStageSelectButton"}},
      {"the purse", {"OnClickCurrencyButton"}},
      {"the sleep screen", {"OnClickSleepButton"}},
      {"settings", {"OnClickOptionButton"}},
  };
  for (const Opening& opening : openings) {
    ReportAtMost(fmt::format("first opening of {}, ms", opening.screen), game.MillisecondsToOpen(opening.taps),
                 kQuarterFrameMilliseconds);
  }
  ReportAtMost("first opening of a summon's result, ms", game.MillisecondsToShowSummonResult(),
               kQuarterFrameMilliseconds);
  // What the button does besides opening it: the draw, and a save of four parts to the device and the server.
  Report("  a summon from its button, draw and save included, ms",
         game.MillisecondsToOpen(std::vector<std::string_view>{"OnClickGachaButton", "OnClickSmallGachaButton"}));
  ReportAtMost("saving everything on the device, ms",
               MillisecondsOf([] { PlayerDataManager::Instance().SaveLocalData(eDataType::ALL); }),
               kQuarterFrameMilliseconds);
  ReportAtMost("most draw calls in a minute of the late fight", game.MostDrawCalls(), 30);
}

}  // namespace raxen
