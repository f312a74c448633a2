#pragma once

namespace raxen {

/// For the start-up scene: the tables, the save store and the clock, which the boot fills and which outlive that scene.
/// From here on the sound follows the stored options.
void AddBootDataManagers();

/// For the game scene, ahead of whatever reads them: the options, the unlock gates, the red dots, the summons, the
/// equipment sets and the offline reward. The player must be loaded.
void AddGameDataManagers();

}  // namespace raxen
