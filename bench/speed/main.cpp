// Prints the speed figures against their targets, and fails when one is missed. bench/speed/run prepares its input.

#include <fmt/core.h>

#include <cstdio>
#include <ctime>
#include <stdexcept>

#include "devtools/playtest/playtest_options.h"
#include "figures.h"

namespace raxen {
namespace {

// Counts the targets missed so far; main returns 1 when it is not zero.
int misses = 0;

// The relation is only printed: the caller has already compared the figures and passes the verdict
// in isMet.
void Judge(std::string_view name, double figure, std::string_view relation, double target, bool isMet) {
  fmt::print("{:<58}{:>10.2f}  {} {:<6.4g} {}\n", name, figure, relation, target, isMet ? "met" : "MISSED");
  if (!isMet) ++misses;
}

}  // namespace

// Processor time is summed over the process's threads, so a load worked out from it can exceed 1.
double ProcessorSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

void Report(std::string_view name, double figure) { fmt::print("{:<58}{:>10.2f}\n", name, figure); }

// A figure equal to its target meets it, while a NaN compares false and counts as missed.
void ReportAtMost(std::string_view name, double figure, double target) {
  Judge(name, figure, "<=", target, figure <= target);
}

void ReportAtLeast(std::string_view name, double figure, double target) {
  Judge(name, figure, ">=", target, figure >= target);
}

}  // namespace raxen

int main(int count, char** arguments) {
  // Line buffering sends out each finished line at once, even into a pipe or a file.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  try {
    constexpr std::string_view kProgram = "raxen-speed --data LATE_GAME_FOLDER --now SECONDS";
    if (count == 1) throw std::runtime_error("usage: " + std::string(kProgram));
    const raxen::PlaytestOptions late({arguments + 1, arguments + count}, kProgram);
    raxen::MeasureWindow();
    raxen::MeasureLogic(late);
    // The exit code tells a missed target, 1, from a run that could not be measured, 2.
    return raxen::misses == 0 ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 2;
  }
}
