/*
 * Shows, hides or fades the HUD through one CanvasGroup, created on first use; running tweens are
 * killed first, or an old fade would overwrite the new alpha.
 */
#include "ui/hud/hud_veil.h"

#include "engine/tween/tween.h"
#include "engine/widgets/canvas.h"

namespace raxen {

void HudVeil::SetHudShown(bool isShown) {
  CanvasGroup& group = Group();
  Tween::KillAll(group);
  group.SetAlpha(isShown ? 1 : 0);
  group.SetBlocksTouches(isShown);
}

void HudVeil::FadeOut(float delay, float seconds) {
  CanvasGroup& group = Group();
  Tween::KillAll(group);
  group.SetBlocksTouches(false);
  Tween::Fade(group, 0, seconds).SetDelay(delay).SetUnscaled();
}

CanvasGroup& HudVeil::Group() { return Object().GetOrAddComponent<CanvasGroup>(); }

}  // namespace raxen
