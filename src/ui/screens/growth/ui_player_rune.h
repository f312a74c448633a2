#pragma once

#include <vector>

#include "ui/screens/growth/growth_row.h"
#include "ui/screens/growth/ui_player_panel.h"

namespace raxen {

/// One rune stat. Each try spends one of its runes and succeeds by chance.
class UI_Player_Rune_Slot final : public GrowthRow {
 public:
  UI_Player_Rune_Slot() : GrowthRow("RuneGrowth", "PlayerPower_Growth_Rune") {}

  void Layout(kit::Node root);
  void Init(int slotIndex) override;
  void Refresh() override;
  void OnClickButtonLevelUp() override;

 private:
  int Level() const override;

  Image* _imgRune = nullptr;
  Text* _txtRuneName = nullptr;
  Text* _txtProbability = nullptr;
};

/// The tab of the runes.
class UI_Player_Rune final : public UI_Player_Panel {
 public:
  UI_Player_Rune() : UI_Player_Panel({}, Strip::Equipment) {}

  void Layout(kit::Node root);
  void Refresh() override { RefreshRows(_slots); }

 private:
  std::vector<UI_Player_Rune_Slot*> _slots;
};

}  // namespace raxen
