#pragma once

#include "diary.h"
#include "player.h"

namespace raxen {

/// Prints each target of the game's pace beside what the diary says, and returns whether all of them hold. A target
/// that lies beyond the end of a short run is left open, and does not count. A guide follower is held only to the
/// targets of the first half hour: the rest of the game asks for more than the guide shows.
bool CheckPace(const Diary& diary, Habit habit);

}  // namespace raxen
