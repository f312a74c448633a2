#pragma once

#include <vector>

#include "framework/refresh_event.h"
#include "gamedata/progression/gold_growth_data.h"
#include "ui/screens/growth/growth_row.h"
#include "ui/screens/growth/ui_player_panel.h"

namespace raxen {

/// One of the seven stats that gold buys.
class UI_Player_GoldGrowth_Slot final : public GrowthRow {
 public:
  explicit UI_Player_GoldGrowth_Slot(Enum_UpgradeStat upgradeType);

  void Layout(kit::Node root);
  void Refresh() override;
  void RefreshLevelUpButton();
  void OnClickButtonLevelUp() override;
  static std::string GetStatName(Enum_UpgradeStat type);
  /// The rank at which a stat goes on sale.
  static int RequiredPromotionLevel(Enum_UpgradeStat type);

 private:
  int Level() const override;
  std::string Describe(double value) const;

  Enum_UpgradeStat _upgradeType;
  SceneObject* _onMaxLevel = nullptr;
  double _price = 0;
};

/// The tab on which gold raises the base stats.
class UI_Player_GoldGrowth final : public UI_Player_Panel, public GameEventListener<RefreshEvent> {
 public:
  UI_Player_GoldGrowth() : UI_Player_Panel({Enum_CurrencyType::Gold}, Strip::Equipment) {}

  void Layout(kit::Node root);
  void Refresh() override;
  void OnGameEvent(RefreshEvent e) override;

 private:
  void OnActivate() override { GameEventRegister::AddGameEventListening<RefreshEvent>(*this); }
  void OnDeactivate() override { GameEventRegister::RemoveGameEventListening<RefreshEvent>(*this); }

  std::vector<UI_Player_GoldGrowth_Slot*> _slots;
};

}  // namespace raxen
