#include "ui/hud/battle_bar.h"
#include "ui/hud/ui_boss_healthbar.h"
#include "ui/kit/kit.h"

namespace raxen {

void UI_BossHealthbar::Layout(kit::Node root) {
  auto slot = LayOutFightBar(root, "icons/boss", FIELD(_txtStageTitle), HANDLER(OnClickExitButton), FIELD(_btnExit));
  _healthbar = &AddHealthbar(root, slot, kit::kBlood);
  slot.Text(kit::Type::Fine, FIELD(_txtBossName)).At(anchor::kLeft, kit::kWideGap);
  // Under the currencies, where the sub-menu is in the ordinary fight.
  root.Check(FIELD(_toggleAutoChallenge), "UIHud_AutoChallenge", HANDLER(OnToggleAutoChallenge))
      .Width(280)
      .At(anchor::kBottomRight, 280 + kit::kWideGap, -52);
}

}  // namespace raxen
