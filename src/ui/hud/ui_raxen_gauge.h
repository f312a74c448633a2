#pragma once

#include "framework/game_behaviour.h"
#include "framework/refresh_event.h"
#include "ui/kit/node_fwd.h"

namespace raxen {

class PlayerObject;
class RaxenAbility;

/// The orb of the hero's rage. It fills as he swings, a tap on the full orb starts Raxen mode, and it drains with it.
class UI_RaxenGauge final : public GameBehaviour, public GameEventListener<RefreshEvent> {
 public:
  void Layout(kit::Node root);

  void Refresh();
  /// From 0 to 1.
  void SetRaxenGauge(float value);

  void OnClickButton();
  void OnToggleAutoRaxen(bool isOn);
  void OnGameEvent(RefreshEvent e) override;

 private:
  void OnStart() override;
  void OnLateFrame() override;

  Image* _raxenGaugeImage = nullptr;
  Toggle* _toggleAutoRaxen = nullptr;
  ParticleEffect* _raxenReady = nullptr;
  ParticleEffect* _raxenActiveBG = nullptr;
  ParticleEffect* _raxenActiveEye = nullptr;
  SceneObject* _imgForRaxenGuide = nullptr;
  PlayerObject* _playerObject = nullptr;
  const RaxenAbility* _raxenAbility = nullptr;
};

}  // namespace raxen
