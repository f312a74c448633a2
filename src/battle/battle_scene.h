#pragma once

#include "engine/scene/scene_object.h"

namespace raxen {

class BattleManager;
class PlayerObject;

/// The game's hero, with his model and abilities.
PlayerObject& AddPlayer(SceneObject& object);

/// Builds everything that the fight needs: camera, background, pools, the hero with his skills, and one component for
/// each kind of battle. Call it inside a scene's build, with the player loaded. The first battle begins when the scene
/// starts.
BattleManager& BuildBattleScene(const Prefab<PlayerObject>& hero = AddPlayer);

/// Lets the data layer start battles, ask for cooldowns and equip set skills.
void WireBattlePorts();

}  // namespace raxen
