/*
 * Builds the rage orb with its effects, the call to tap it and the auto toggle. The effects and
 * the call start hidden, and Refresh shows them as the ability's state asks for them.
 */
#include "engine/tween/animator.h"
#include "ui/framework/notice_lane.h"
#include "ui/hud/auto_toggle.h"
#include "ui/hud/orb.h"
#include "ui/hud/ui_raxen_gauge.h"
#include "ui/kit/kit.h"

namespace raxen {

void UI_RaxenGauge::Layout(kit::Node root) {
  root.Sized(kOrbSize).At(anchor::kBottom, 22, 20);
  NoticeLane::Instance().KeepReadable(root.Transform(), true);
  root.Effect("ui_raxen_active", FIELD(_raxenActiveBG)).Hidden();
  // Refresh takes a hidden effect to mean not ready before, so a gauge that is full at the very
  // first refresh still plays its sound.
  root.Effect("ui_raxen_ready", FIELD(_raxenReady)).Hidden();

  auto orb = root.Box("Orb").Tap(HANDLER(OnClickButton));
  AddOrbBowl(orb);
  AddOrbLiquid(orb, "hud/liquid_raxen", FIELD(_raxenGaugeImage));
  AddOrbGlass(orb, "icons/raxen", 112);
  orb.Effect("ui_raxen_eye", FIELD(_raxenActiveEye)).Hidden();

  auto call = orb.Box("Call").With<Animator>("hud_beckon").Bind(FIELD(_imgForRaxenGuide)).Hidden();
  call.Icon("hud/ring").Fill(-4).Tint(kit::kGold).Object().SetName("Ring");
  call.Box("Pointer")
      .Sized(240, 48)
      .At(anchor::kTop, 0, 40)
      .Label(kit::Type::Heading, "UIHud_RaxenReady")
      .Tint(kit::kGold);

  // A child of the root and not of the orb, whose box has the tap that starts the mode.
  AddAutoToggle(root, FIELD(_toggleAutoRaxen), "UIHud_Raxen", HANDLER(OnToggleAutoRaxen))
      .At(anchor::kBottomRight, 112, 4);
}

}  // namespace raxen
