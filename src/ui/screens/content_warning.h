#pragma once

namespace raxen {

/// One dungeon or promotion cannot be started from inside another. While one runs, this says so and returns true.
bool WarnIfAwayFromTheStages();

}  // namespace raxen
