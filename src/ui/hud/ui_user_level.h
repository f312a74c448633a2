/*
 * Declares the panel that follows the player's growth, partly by events and partly by a check each
 * frame.
 */
#pragma once

#include "framework/game_behaviour.h"
#include "framework/refresh_event.h"
#include "ui/kit/node_fwd.h"

namespace raxen {

class UserData;

/// The hero's portrait, with the player's level, experience and combat power.
class UI_UserLevel final : public GameBehaviour, public GameEventListener<RefreshEvent> {
 public:
  void Layout(kit::Node root);
  void Init();
  void OnClick() {}
  void OnGameEvent(RefreshEvent e) override;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void ShowExp();
  void ShowPower();

  Text* _txtUserLevel = nullptr;
  Text* _txtGaugeValue = nullptr;
  Text* _txtNickname = nullptr;
  Text* _txtPlayerPower = nullptr;
  Slider* _sliderUserExp = nullptr;
  // Points into the player data, not owned, and null until OnStart.
  const UserData* _userData = nullptr;
  // The experience last drawn, against which the frame check measures.
  float _lastValue = 0;
};

}  // namespace raxen
