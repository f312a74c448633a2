// raxen-monkey ACTIONS [options of raxen-playtest]: random input on the whole game. See docs/faults.md.

#include <fmt/core.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/game.h"
#include "app/scenes.h"
#include "battle/battles/battle_manager.h"
#include "devtools/playtest/game_state.h"
#include "devtools/playtest/playtest.h"
#include "devtools/playtest/playtest_options.h"
#include "engine/core/numeric.h"
#include "engine/core/random.h"
#include "engine/scene/scenes.h"
#include "gamedata/save/currency_data.h"
#include "gamedata/save/player_data_manager.h"
#include "ui/framework/popup_stack.h"

namespace raxen {
namespace {

constexpr int kActionsBetweenChecks = 400;
/// Enough for the whole intro, which has no exit but its end.
constexpr int kMostStepsHome = 600;

/// What the game logs as an error in normal use.
constexpr std::string_view kUsualErrors[] = {"이미 최대 승급입니다.", "[X] - ToCurrencyString"};

/// Plays one start of the game with no plan at all.
class Monkey {
 public:
  Monkey(Engine& engine, VirtualClock& clock, Rng& rng)
      : _engine(engine), _clock(clock), _rng(rng), _finger(engine, clock) {}

  void Boot() {
    if (!_finger.WaitUntil([] { return Scenes::ActiveName() == kGameScene; }, 10)) throw std::runtime_error("no boot");
  }

  void Act() {
    const int roll = _rng.Range(0, 1000);
    if (roll < 600) return _finger.Tap(OnSomeControl());
    if (roll < 800) return _finger.Tap(Anywhere());
    if (roll < 850) return _finger.Hold(OnSomeControl(), _rng.Range(0.1f, 0.8f));
    if (roll < 890) return _finger.Drag(OnSomeControl(), Anywhere());
    if (roll < 910) return _finger.Wheel(Anywhere(), _rng.Range(-5.0f, 5.0f));
    // With no screen open the back key offers to quit, and a start takes as long as a hundred actions.
    if (roll < 965)
      return PopupStack::Count() > 0 || roll < 912 ? _finger.Press(Key::Escape) : _finger.Tap(OnSomeControl());
    if (roll < 994) return _finger.Wait(_rng.Range(0.1f, 2.0f));

    // From a second to four days go by, with the game paused or merely stalled.
    const bool pauses = roll < 998;
    _engine.SetFocus(!pauses);
    _engine.SetPaused(pauses);
    _clock.Advance(std::pow(10.0f, _rng.Range(0.0f, 5.5f)));
    _engine.SetPaused(false);
    _engine.SetFocus(true);
    _finger.RunFrames(1);
  }

  /// By nothing but the back key, the exits on the screen and what the tutorial asks for.
  void FindTheWayHome() {
    for (int step = 0; step < kMostStepsHome; ++step) {
      const BattleManager& battles = BattleManager::Instance();
      const bool isStage = battles.CurrentBattleType() == Enum_BattleType::Stage;
      if (isStage && battles.IsBattleRunning() && PopupStack::Count() == 0) return;

      if (TryTap("UI_Popup_OfflineReward/Close") || TryTap("UI_RewardPopup/OnClickOKButton")) {
      } else if (PopupStack::Count() > 0) {
        _finger.Press(Key::Escape);
        if (PopupStack::Count() > 0) _finger.TapArrowTarget();
      } else if (battles.CurrentBattleType() == Enum_BattleType::Intro) {
        if (!_finger.TapArrowTarget()) _finger.Tap(Screen::Size() / 2);
      } else if (!isStage && TryTap("OnClickExitButton")) {
        _finger.Wait(0.3);
        TryTap("UI_Popup_OK/OnClickOk");
      }
      _finger.Wait(0.25);
    }
    throw std::runtime_error("no way back to the stage battle from " + DescribeGameState()["battle"].dump() + " and " +
                             DescribeScreen().dump());
  }

 private:
  Vec2 Anywhere() { return Screen::Size() * Vec2{_rng.Range(0.0f, 1.0f), _rng.Range(0.0f, 1.0f)}; }

  /// Mostly one of those in front, or the monkey would spend its life on a screen's scrim.
  Vec2 OnSomeControl() {
    auto controls = WidgetQuery::Visible();
    std::erase_if(controls, [](const VisibleWidget& widget) { return !widget.interactable; });
    if (controls.empty()) return Anywhere();
    const float depth = _rng.Range(0.0f, 0.999f);
    const int fromFront = static_cast<int>(depth * (PopupStack::Count() > 0 ? depth : 1) * CountOf(controls));
    return controls.rbegin()[fromFront].screenRect.Center();
  }

  bool TryTap(std::string_view query) {
    const auto widget = Finger::Find(query);
    const auto point = widget ? WidgetQuery::TouchPoint(*widget) : std::nullopt;
    if (point) _finger.Tap(*point);
    return point.has_value();
  }

  Engine& _engine;
  VirtualClock& _clock;
  Rng& _rng;
  Finger _finger;
};

/// Only an index may be negative, and then only -1 for "none". JSON shows a not-a-number as null.
void CheckNumbers(const nlohmann::json& state) {
  const nlohmann::json values = state.flatten();
  for (const auto& [path, value] : values.items()) {
    const bool isEmptyList = value.is_null() && state[nlohmann::json::json_pointer(path)].is_structured();
    const bool isBad = value.is_null() ? !isEmptyList : value.is_number() && value < 0 && value != -1;
    if (isBad) throw std::runtime_error(path + " is " + value.dump());
  }
  for (int type = 0; type < static_cast<int>(Enum_CurrencyType::Count); ++type) {
    const double amount = PlayerDataManager::CurrencyData().GetAmount(static_cast<Enum_CurrencyType>(type));
    if (!(amount >= 0)) throw std::runtime_error(fmt::format("currency {} is {}", type, amount));
  }
}

void CheckLog(std::vector<std::string>& errors) {
  for (const std::string& error : std::exchange(errors, {})) {
    const auto isIt = [&](std::string_view usual) { return error.starts_with(usual); };
    if (std::ranges::none_of(kUsualErrors, isIt)) throw std::runtime_error("the log holds: " + error);
  }
}

void Run(int64_t actions, const PlaytestOptions& options, int64_t& done) {
  VirtualClock clock(options.now);
  Rng rng(options.seed);
  std::vector<std::string> errors;
  int starts = 0;
  // The monkey quits the game now and then, and comes straight back.
  for (; done < actions; ++starts) {
    Game game(clock, {options.dataFolder, rng.NextBits(), [&] { Playtest::Prepare(options, errors); }});
    game.Start();
    Monkey monkey(game.GetEngine(), clock, rng);
    monkey.Boot();
    while (done < actions && !Engine::IsQuitRequested()) {
      monkey.Act();
      CheckLog(errors);
      if (++done % kActionsBetweenChecks != 0 || Engine::IsQuitRequested()) continue;
      CheckNumbers(DescribeGameState());
      monkey.FindTheWayHome();
    }
    game.GetEngine().Shutdown();
  }
  CheckLog(errors);
  fmt::print("seed {}: {} actions, {} starts, {:.1f} days\n", options.seed, done, starts, clock.Seconds() / 86400);
}

}  // namespace
}  // namespace raxen

int main(int argc, char** argv) {
  int64_t done = 0;
  try {
    constexpr std::string_view kProgram = "raxen-monkey ACTIONS {}";
    if (argc < 2) throw std::runtime_error(raxen::PlaytestOptions::Usage(kProgram));
    raxen::Run(std::stoll(argv[1]), raxen::PlaytestOptions({argv + 2, argv + argc}, kProgram), done);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "after {} actions: {}\n", done, error.what());
    return 1;
  }
}
