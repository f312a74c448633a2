#pragma once

#include <vector>

#include "ui/screens/growth/growth_row.h"
#include "ui/screens/growth/ui_player_panel.h"

namespace raxen {

/// One of the upgrades that must all reach the rank's cap before the next promotion.
class UI_Player_Promotion_Slot final : public GrowthRow {
 public:
  UI_Player_Promotion_Slot() : GrowthRow("AwakeningGrowth", "PlayerPower_Growth_Awaken") {}

  void Layout(kit::Node root);
  void Refresh() override;
  void OnClickButtonLevelUp() override;

 private:
  int Level() const override;

  Image* _imgPromotionGrade = nullptr;
  double _price = 0;
};

/// The tab on which promotion stones buy the rank's upgrades.
class UI_Player_Promotion final : public UI_Player_Panel {
 public:
  UI_Player_Promotion() : UI_Player_Panel({Enum_CurrencyType::PromotionStone}, Strip::Promotion) {}

  void Layout(kit::Node root);
  void Refresh() override { RefreshRows(_slots); }

 private:
  std::vector<UI_Player_Promotion_Slot*> _slots;
};

}  // namespace raxen
