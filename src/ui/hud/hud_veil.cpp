#include "ui/hud/hud_veil.h"

#include "engine/widgets/canvas.h"

namespace raxen {

void HudVeil::SetHudShown(bool isShown) {
  CanvasGroup& group = Object().GetOrAddComponent<CanvasGroup>();
  group.SetAlpha(isShown ? 1 : 0);
  group.SetBlocksTouches(isShown);
}

}  // namespace raxen
