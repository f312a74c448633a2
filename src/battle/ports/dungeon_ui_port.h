#pragma once

#include <vector>

#include "engine/core/port.h"
#include "gamedata/save/reward.h"

namespace raxen {

class CharacterObject;
class DragonDungeonMonsterObject;

/// The bars and popups of the dungeons and of the promotion battle. This base shows nothing.
class DungeonUiPort {
 public:
  virtual ~DungeonUiPort() = default;

  virtual void ShowGoblinProgressBar(CharacterObject& /*owner*/) {}
  virtual void HideGoblinProgressBar() {}
  virtual void ShowEquipmentProgressBar() {}
  virtual void HideEquipmentProgressBar() {}
  virtual void ShowDragonHealthBar(DragonDungeonMonsterObject& /*owner*/) {}
  virtual void HideDragonHealthBar() {}
  virtual void ShowDragonGroggyBar() {}
  virtual void HideDragonGroggyBar() {}
  virtual void ShowTowerHealthBar(CharacterObject& /*owner*/) {}
  virtual void HideTowerHealthBar() {}

  /// The result of a run of the dungeon whose Enum_DungeonType is `index`.
  virtual void OpenExitPopup(int /*index*/, double /*score*/, const std::vector<Reward>& /*rewards*/, bool /*isClear*/,
                             int /*floor*/) {}

  virtual void OpenPromotionClear() {}

  /// Opens the player screen on its promotion panel.
  virtual void OpenPromotion(bool /*openPopup*/) {}
};

inline DungeonUiPort& DungeonUi() { return Port<DungeonUiPort>::Get(); }

}  // namespace raxen
