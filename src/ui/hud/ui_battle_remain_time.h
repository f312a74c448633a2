#pragma once

#include "battle/battles/battle_event.h"
#include "framework/game_behaviour.h"
#include "framework/game_event_manager.h"
#include "ui/hud/seconds_text.h"
#include "ui/kit/node_fwd.h"

namespace raxen {

class Battle;

/// The time that is left of a fight. The bar shows only while a time limit runs.
class UI_BattleRemainTime final : public GameBehaviour, public GameEventListener<BattleEvent> {
 public:
  void Layout(kit::Node root);
  void Refresh();
  void OnGameEvent(BattleEvent e) override;

 private:
  void OnStart() override;
  void OnFrame() override;

  Slider* _remainTimeSlider = nullptr;
  Text* _remainTimeText = nullptr;
  SecondsText _seconds{"{0:N1}s"};
  /// Null while the battle has no time limit.
  const Battle* _currentBattle = nullptr;
};

}  // namespace raxen
