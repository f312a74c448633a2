#pragma once

#include <gmock/gmock.h>

#include "app/game.h"
#include "app/scenes.h"
#include "devtools/debug_options.h"
#include "devtools/playtest/playtest.h"
#include "devtools/playtest/playtest_options.h"
#include "engine/scene/scenes.h"
#include "gamedata/save/currency_data.h"
#include "gamedata/save/player_data_manager.h"

namespace raxen {

/// The whole game as it ships, booted with a new player who is past the intro and the guide. For tests in tests/app/
/// that must see more than a journey can. An error in the log fails the test unless the test takes it.
class GameTest : public testing::Test {
 protected:
  void SetUp() override {
    game.Start();
    ASSERT_TRUE(finger.WaitUntil([] { return Scenes::ActiveName() == kGameScene; }, 10));
    finger.RunFrames(1);
    DebugOptions::Current().CompleteGuide();
    finger.Wait(1);
  }
  void TearDown() override { EXPECT_THAT(errors, testing::IsEmpty()) << "errors were logged"; }

  static bool Shows(std::string_view widget) { return Finger::Find(widget).has_value(); }

  /// The text of a widget that has come to rest; "(not shown)" for one that is hidden.
  std::string TextOf(std::string_view widget) {
    finger.LetSettle(widget);
    const auto found = Finger::Find(widget);
    return found ? found->text : "(not shown)";
  }

  static double Amount(Enum_CurrencyType type) { return PlayerDataManager::CurrencyData().GetAmount(type); }
  static void SetAmount(Enum_CurrencyType type, double amount) {
    PlayerDataManager::CurrencyData().GetCurrency(type).SetAmount(amount);
  }

  PlaytestOptions options;
  VirtualClock clock;
  std::vector<std::string> errors;
  Game game{clock, {options.dataFolder, options.seed, [this] { Playtest::Prepare(options, errors); }}};
  Finger finger{game.GetEngine(), clock};
};

}  // namespace raxen
