#pragma once

#include <string>

#include "engine/core/port.h"
#include "gamedata/save/reward.h"

namespace raxen {

class MonsterObject;

/// What the battles show on the HUD. This base shows nothing.
class BattleHudPort {
 public:
  virtual ~BattleHudPort() = default;

  virtual void ShowBossHealthbar(MonsterObject& /*owner*/) {}
  virtual void HideBossHealthbar() {}

  /// Hides the kill gauge, as a boss challenge begins.
  virtual void HideStageBossGauge() {}

  virtual void AddDropItemInfo(const Reward& /*reward*/) {}

  /// The battle banner. The message is already localized.
  virtual void StageAlertEnter(const std::string& /*message*/) {}
  virtual void StageAlertSuccess() {}
  virtual void StageAlertFail() {}

  virtual void OpenStageClear() {}
};

inline BattleHudPort& BattleHud() { return Port<BattleHudPort>::Get(); }

}  // namespace raxen
