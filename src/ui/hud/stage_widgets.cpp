/*
 * Acts on BattleInit alone, so a widget keeps its state in between, and also when the current
 * battle of a stage is no WaveBattle.
 */
#include "ui/hud/stage_widgets.h"

#include "battle/battles/battle_manager.h"
#include "battle/battles/wave_battle.h"

namespace raxen {

void ShowInStageFightOnly(GameBehaviour& widget, BattleEvent e) {
  if (e.Type != Enum_BattleEventType::BattleInit) return;
  if (e.BattleType != Enum_BattleType::Stage) return widget.SafeSetActive(false);
  if (const auto* stage = dynamic_cast<const WaveBattle*>(BattleManager::Instance().CurrentBattle())) {
    widget.SafeSetActive(!stage->IsBossTime());
  }
}

}  // namespace raxen
