#pragma once

#include "battle/ports/dungeon_ui_port.h"

namespace raxen {

/// Shows the bars and popups that the dungeons and the promotion battle ask for. In a scene without them it does
/// nothing.
class DungeonUiAdapter final : public DungeonUiPort {
 public:
  void ShowGoblinProgressBar(CharacterObject& owner) override;
  void HideGoblinProgressBar() override;
  void ShowEquipmentProgressBar() override;
  void HideEquipmentProgressBar() override;
  void ShowDragonHealthBar(DragonDungeonMonsterObject& owner) override;
  void HideDragonHealthBar() override;
  void ShowDragonGroggyBar() override;
  void HideDragonGroggyBar() override;
  void ShowTowerHealthBar(CharacterObject& owner) override;
  void HideTowerHealthBar() override;
  void OpenExitPopup(int index, double score, const std::vector<Reward>& rewards, bool isClear, int floor) override;
  void OpenPromotionClear() override;
  void OpenPromotion(bool openPopup) override;
};

}  // namespace raxen
