/*
 * Checks that a debug option and the stage field refuse text that is no finite number, each
 * refusal logging one error, and that the option keeps its value.
 */
#include "devtools/dev_tools.h"
#include "support/game_test.h"

namespace raxen {
namespace {

using DevToolsTest = GameTest;

TEST_F(DevToolsTest, InputThatIsNoNumberIsRefusedAndLogged) {
  DebugOptions& debug = DebugOptions::Current();
  for (const char* text : {"", "abc", "12x", "nan", "1e999"}) {
    EXPECT_FALSE(debug.Apply("GemAmount", text)) << text;
    EXPECT_EQ(std::exchange(errors, {}).size(), 1u) << text;
  }
  EXPECT_EQ(debug.GemAmount, 10000);

  OpenTestScreens();
  finger.Tap("_inputStage");
  finger.Type("seven");
  finger.Tap("OnClickGoButton");
  EXPECT_EQ(std::exchange(errors, {}).size(), 1u);
}

}  // namespace
}  // namespace raxen
