#pragma once

#include <string_view>

namespace raxen {

class PlaytestOptions;

/// Processor time of the whole process so far, which other work on the machine disturbs less than the clock's.
double ProcessorSeconds();

/// Each prints one line: the figure, and its target if it has one.
void Report(std::string_view name, double figure);
void ReportAtMost(std::string_view name, double figure, double target);
void ReportAtLeast(std::string_view name, double figure, double target);

/// Start-up, memory, sleep and minimising, on the real clock. Forks, so it must run before any thread is started.
void MeasureWindow();

/// Fights, screens and saving on a virtual clock, for the late-game player whose data folder `late` names.
void MeasureLogic(const PlaytestOptions& late);

}  // namespace raxen
