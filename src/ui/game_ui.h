#pragma once

namespace raxen {

/// Builds every canvas, HUD widget, screen and toast of the game scene. The battle's objects must be built first.
void BuildGameUi();

/// The part of it that any scene with a fight needs: the dialog, the rewards and the toasts.
void BuildNotices();

}  // namespace raxen
