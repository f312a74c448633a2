#include "engine/tween/animator.h"
#include "ui/hud/orb.h"
#include "ui/hud/ui_raxen_gauge.h"
#include "ui/kit/kit.h"

namespace raxen {

void UI_RaxenGauge::Layout(kit::Node root) {
  root.Sized(kOrbSize).At(anchor::kBottom, 22, 20);
  root.Effect("ui_raxen_active", FIELD(_raxenActiveBG)).Hidden();
  root.Effect("ui_raxen_ready", FIELD(_raxenReady)).Hidden();

  auto orb = root.Box("Orb").Tap(HANDLER(OnClickButton));
  AddOrbBowl(orb);
  AddOrbLiquid(orb, "hud/liquid_raxen", FIELD(_raxenGaugeImage));
  AddOrbGlass(orb, "icons/raxen", 112);
  orb.Effect("ui_raxen_eye", FIELD(_raxenActiveEye)).Hidden();

  auto call = orb.Box("Call").With<Animator>("hud_beckon").Bind(FIELD(_imgForRaxenGuide)).Hidden();
  call.Icon("hud/ring").Fill(-4).Tint(kit::kGold).Object().SetName("Ring");
  call.Box("Pointer").Sized(240, 48).At(anchor::kTop, 0, 40).Label(kit::Type::Heading, "UIHud_Raxen").Tint(kit::kGold);

  auto automatic = root.ToggleButton(FIELD(_toggleAutoRaxen), "", HANDLER(OnToggleAutoRaxen));
  automatic.Sized(120, kit::kTouchHeight).At(anchor::kBottomRight, 106, 4).Padding({12, 8, 12, 14});
  automatic.Label(kit::Type::SmallNumber, "UIHud_Auto");
  automatic.Icon("icons/raxen", 44).At(anchor::kTop, 0, 30);
}

}  // namespace raxen
