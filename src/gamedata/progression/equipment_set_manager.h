#pragma once

#include <array>
#include <vector>

#include "framework/refresh_event.h"
#include "framework/singleton_behaviour.h"
#include "gamedata/progression/equipment_set_data.h"
#include "gamedata/save/stat.h"

namespace raxen {

/// Watches the equipped items in the game scene and gives the hero the skill of a complete set. The sets' stat bonuses
/// do not wait for it: they reach the player's final stats through EquipmentData.
class EquipmentSetManager final : public SingletonBehaviour<EquipmentSetManager>,
                                  public GameEventListener<RefreshEvent> {
 public:
  /// The sum of the active part options.
  class Stat Stat;

  /// Evaluates the sets afresh. Of two complete sets, the later one's skill is equipped.
  void CheckEquipmentSetActivation();

  void OnGameEvent(RefreshEvent event) override;

 protected:
  void OnCreate() override;

  /// The hero's skills may be created after this manager; by now they are all there.
  void OnStart() override { CheckEquipmentSetActivation(); }

 private:
  using Outfit = std::array<int, 4>;

  static Outfit CurrentOutfit();

  std::vector<EquipmentSetData> _setDatas;
  Outfit _checkedOutfit{};
};

}  // namespace raxen
