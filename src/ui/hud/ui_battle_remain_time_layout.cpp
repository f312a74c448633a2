#include "ui/hud/battle_bar.h"
#include "ui/hud/ui_battle_remain_time.h"
#include "ui/kit/kit.h"

namespace raxen {

void UI_BattleRemainTime::Layout(kit::Node root) {
  auto bar = root.Gauge(FIELD(_remainTimeSlider), kit::kTeal).Sized(440, 34).Hidden();
  bar.At(anchor::kTop, kBattleBarX - 16, -kBattleBarBottom);
  bar.Icon("icons/time", 52).At(anchor::kLeft, -28);
  bar.Text(kit::Type::SmallNumber, FIELD(_remainTimeText));
}

}  // namespace raxen
