#pragma once

#include <functional>
#include <vector>

#include "ui/screens/growth/growth_row.h"
#include "ui/screens/growth/ui_player_panel.h"

namespace raxen {

/// One mastery stat.
class UI_Player_LevelStatGrowth_Slot final : public GrowthRow {
 public:
  UI_Player_LevelStatGrowth_Slot() : GrowthRow("MasteryGrowth", "PlayerPower_Growth_Stat") {}

  void Layout(kit::Node root);
  void Refresh() override;
  void OnClickButtonLevelUp() override;

  /// Buys as many levels as the points pay for.
  void TryLevelUpMax();

  /// Told the row's index after each single level.
  std::function<void(int)> OnLevelUp;

 private:
  int Level() const override;
};

/// The tab on which the points of each user level buy mastery stats. After a single level, a button beside that row
/// offers to spend all the points on it.
class UI_Player_LevelStatGrowth final : public UI_Player_Panel {
 public:
  UI_Player_LevelStatGrowth() : UI_Player_Panel({Enum_CurrencyType::LevelUpStat}, Strip::Equipment) {}

  void Layout(kit::Node root);
  void Open() override;
  void Refresh() override { RefreshRows(_slots); }
  void OnLevelUp(int lastSlot);
  void OnClickMaxButton();
  void ResetStatPoint();

 private:
  void ForgetMaxButton();

  std::vector<UI_Player_LevelStatGrowth_Slot*> _slots;
  RectTransform* _btnMax = nullptr;
  Text* _txtEnableMaxLevel = nullptr;
  Text* _txtEnableMaxLevelPrice = nullptr;
  int _lastSlotIndex = -1;
};

}  // namespace raxen
