#pragma once

#include "engine/scene/component.h"
#include "ui/kit/node_fwd.h"

namespace raxen {

class PlayerObject;

/// The orb of the hero's health. What he has just lost stays lit for a moment, and then drains away.
class UI_HealthGauge final : public Component {
 public:
  void Layout(kit::Node root);

  /// From 0 to 1.
  void SetGaugeValue(double value);

  float HighlightFixTime = 0.2f;
  float HighlightLerpTime = 0.5f;
  float HighlightBright = 100;
  float HighlightFinalBright = 9;

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnLateFrame() override;

  Image* _imgGauge = nullptr;
  Image* _imgHighlightGauge = nullptr;
  double _lastHealth = 0;
  const PlayerObject* _playerObject = nullptr;

  bool _isHighlighting = false;
  float _highlightStart = 0;
  float _highlightTimer = 0;
};

/// Marks the place of the player's health on the HUD; UI_HealthGauge does the showing.
class UI_PlayerHealth final : public Component {};

}  // namespace raxen
