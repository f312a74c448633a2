#pragma once

namespace raxen {

/// Registers the developers' scenes, and lets F1 open the debug panel in every scene. Call it before the first scene.
void InstallDevTools();

// Each of these takes effect at the end of the frame, and needs the boot to be over.

/// Scenes of their own, in place of the game's.
void OpenSkillTool();
void OpenDamageTextTool();

/// On top of whatever scene is open.
void OpenSimulator();

/// On top of the game scene.
void OpenTestScreens();

/// Closes every tool.
void ReturnToGame();

}  // namespace raxen
