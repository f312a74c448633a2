#pragma once

#include "battle/battles/battle_event.h"
#include "battle/ports/sleep_port.h"
#include "framework/game_event_manager.h"
#include "ui/framework/ui_base_popup.h"

namespace raxen {

/// The power-saving screen. The fight goes on under it, unseen and at ten pictures a second, until the player slides
/// the knob all the way.
class UI_Popup_Sleep final : public UI_BasePopup<UI_Popup_Sleep>, public GameEventListener<BattleEvent> {
 public:
  void Layout(kit::Node root);
  void Open() override;
  void Close() override;
  void Refresh() override;

  void OnValueChange(float value);
  void OnPointerUp();
  void OnGameEvent(BattleEvent e) override;

 private:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

  Text* _txtCurStage = nullptr;
  Slider* _sliderClose = nullptr;
};

/// Lets the battle put the game to sleep.
class SleepAdapter final : public SleepPort {
 public:
  bool IsSleepShown() override;
  void OpenSleep() override;
};

}  // namespace raxen
