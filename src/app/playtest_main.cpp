/*
 * Plays the game from script lines on standard input, on a virtual clock. PlayOneStart makes a
 * Game and feeds it lines until the script ends or asks for a restart or a kill, and main repeats
 * it for each restart. The options, clock, errors and line number belong to main, so they carry
 * over from one start to the next.
 */
#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "app/game.h"
#include "devtools/playtest/playtest.h"
#include "devtools/playtest/playtest_options.h"
#include "engine/platform/clock.h"

namespace raxen {
namespace {

/// Plays lines of the script on one start of the game. Returns whether the script asked for another start.
bool PlayOneStart(const PlaytestOptions& options, VirtualClock& clock, std::vector<std::string>& errors,
                  int& lineNumber) {
  Game game(clock, {options.dataFolder, options.seed, [&] { Playtest::Prepare(options, errors); }});
  game.Start();
  Playtest playtest(game.GetEngine(), clock, errors);

  auto outcome = Playtest::Outcome::GoOn;
  // The outcome is tested before a line is read, so the line after a restart stays in the input
  // for the next start.
  for (std::string line; outcome == Playtest::Outcome::GoOn && std::getline(std::cin, line);) {
    ++lineNumber;
    try {
      outcome = playtest.Run(line);
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("line {}: {}: {}", lineNumber, line, error.what()));
    }
    // Flushed after each line, since _Exit below need not write out what is still buffered.
    std::fflush(stdout);
  }
  // Ends the process at once, without the engine's shutdown or any destructor.
  if (outcome == Playtest::Outcome::Kill) std::_Exit(0);
  game.GetEngine().Shutdown();
  return outcome == Playtest::Outcome::Restart;
}

}  // namespace
}  // namespace raxen

int main(int argc, char** argv) {
  using namespace raxen;
  try {
    const PlaytestOptions options({argv + 1, argv + argc});
    VirtualClock clock(options.now);
    std::vector<std::string> errors;
    int lineNumber = 0;
    while (PlayOneStart(options, clock, errors, lineNumber)) continue;
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
