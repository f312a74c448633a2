/*
 * Builds the health orb from back to front: bowl, two levels of liquid, then glass.
 */
#include "ui/framework/notice_lane.h"
#include "ui/hud/orb.h"
#include "ui/hud/ui_health_gauge.h"
#include "ui/kit/kit.h"

namespace raxen {

void UI_HealthGauge::Layout(kit::Node root) {
  root.Sized(kOrbSize).At(anchor::kBottomLeft, kit::kMargin, 20).With<UI_PlayerHealth>();
  NoticeLane::Instance().KeepReadable(root.Transform(), true);
  AddOrbBowl(root);
  // The highlight goes in before the gauge, which covers it up to the current level and leaves
  // only the lost part visible.
  AddOrbLiquid(root, "hud/liquid_health", FIELD(_imgHighlightGauge));
  AddOrbLiquid(root, "hud/liquid_health", FIELD(_imgGauge));
  AddOrbGlass(root, "icons/health", 80);
}

}  // namespace raxen
