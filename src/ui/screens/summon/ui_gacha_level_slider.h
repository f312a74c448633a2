/*
 * Declares the level bar that the summon panel embeds. InitGachaType chooses the kind and redraws;
 * Refresh redraws the kind already chosen, and both buttons act on it.
 */
#pragma once

#include "framework/game_behaviour.h"
#include "gamedata/spec/spec_enums.h"
#include "ui/kit/node_fwd.h"

namespace raxen {

class UI_Equipment_List_Slot;

/// A summon's level, the way to the next one, and the reward that waits there.
class UI_Gacha_LevelSlider final : public GameBehaviour {
 public:
  explicit UI_Gacha_LevelSlider(bool showGachaLevelReward) : _showGachaLevelReward(showGachaLevelReward) {}
  void Layout(kit::Node root);

  void InitGachaType(Enum_GachaType type);
  void Refresh();
  void OnClickLevelInfoButton();
  void OnClickGachaLevelRewardButton();

 private:
  Text* _txtGachaLevel = nullptr;
  Text* _txtGachaProgress = nullptr;
  Slider* _sliderGachaProgress = nullptr;
  UI_Equipment_List_Slot* _levelRewardEquipmentSlot = nullptr;
  SceneObject* _txtNoLevels = nullptr;
  SceneObject* _onEnableClaimShiny = nullptr;
  SceneObject* _onEnableClaimNotification = nullptr;
  Enum_GachaType _gachaType = Enum_GachaType::WeaponGacha;
  // Set once by the constructor, before Layout, which also takes the height of the bar from it.
  bool _showGachaLevelReward;
};

}  // namespace raxen
