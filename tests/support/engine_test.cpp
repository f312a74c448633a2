/*
 * Steps the engine in whole frames of 1/60 second, moving the clock before each tick, and gathers
 * logged errors so that any not taken fail the test on destruction.
 */
#include "support/engine_test.h"

#include <cmath>

namespace raxen {

EngineTest::EngineTest() {
  Log::SetSink([this](LogLevel level, std::string_view message) {
    if (level >= LogLevel::Error) _errors.emplace_back(message);
  });
}

EngineTest::~EngineTest() { EXPECT_THAT(_errors, testing::IsEmpty()) << "errors were logged"; }

void EngineTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) {
    clock.Advance(1.0 / 60);
    engine.Tick();
  }
}

void EngineTest::RunSeconds(double seconds) { RunFrames(static_cast<int>(std::lround(seconds * 60))); }

}  // namespace raxen
