#pragma once

namespace raxen {

class BattleManager;

/// Builds everything that the fight needs into the scene being loaded: camera, background, pools, the hero with his
/// skills, and one component for each kind of battle. The first battle begins when the scene starts.
BattleManager& BuildBattleScene();

/// Lets the data layer start battles, ask for cooldowns and equip set skills. Once in a run.
void WireBattlePorts();

}  // namespace raxen
