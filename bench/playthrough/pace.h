#pragma once

#include "diary.h"

namespace raxen {

/// Prints each target of the game's pace beside what the diary says, and returns whether all of them hold. A target
/// that lies beyond the end of a short run is left open, and does not count.
bool CheckPace(const Diary& diary);

}  // namespace raxen
