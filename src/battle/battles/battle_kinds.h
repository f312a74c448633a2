#pragma once

namespace raxen {

class SceneObject;

/// Adds one child to `parent` for each kind of battle that the game has.
void AddBattles(SceneObject& parent);

}  // namespace raxen
