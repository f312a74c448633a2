/*
 * Builds the countdown's bar hidden, as OnFrame shows it once a limit is running.
 */
#include "ui/hud/battle_bar.h"
#include "ui/hud/ui_battle_remain_time.h"
#include "ui/kit/kit.h"

namespace raxen {

void UI_BattleRemainTime::Layout(kit::Node root) {
  AddSubBar(root, 0, "icons/time", FIELD(_remainTimeSlider), kit::kTeal, FIELD(_remainTimeText)).Hidden();
}

}  // namespace raxen
