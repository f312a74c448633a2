#pragma once

#include "battle/ports/battle_hud_port.h"

namespace raxen {

/// Shows the bars, drops and banners that the battles ask for. In a scene without them it does nothing.
class BattleHudAdapter final : public BattleHudPort {
 public:
  void ShowBossHealthbar(MonsterObject& owner) override;
  void HideBossHealthbar() override;
  void HideStageBossGauge() override;
  void AddDropItemInfo(const Reward& reward) override;
  void StageAlertEnter(const std::string& message) override;
  void StageAlertSuccess() override;
  void StageAlertFail() override;
  void OpenStageClear() override;
};

}  // namespace raxen
