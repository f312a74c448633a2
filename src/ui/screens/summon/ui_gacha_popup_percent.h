#pragma once

#include <vector>

#include "gamedata/spec/spec_enums.h"
#include "ui/framework/ui_base_popup.h"

namespace raxen {

/// The chances of a summon: of each grade at each summon level, and of each star count.
class UI_Gacha_Popup_Percent final : public UI_BasePopup<UI_Gacha_Popup_Percent> {
 public:
  void Layout(kit::Node root);

  /// Opens at the summon's current level.
  void Open(Enum_GachaType gachaType);
  using UI_BasePopup::Open;
  void Refresh() override;
  void OnClickArrow(bool isLeft);

 private:
  int LastLevel() const;

  Text* _txtLevel = nullptr;
  std::vector<Text*> _txtGachaPercentList;
  std::vector<Text*> _txtStarPercentList;
  SceneObject* _starTable = nullptr;
  SceneObject* _btnArrowLeft = nullptr;
  SceneObject* _btnArrowRight = nullptr;
  int _selectedLevel = 0;
  Enum_GachaType _selectedType = Enum_GachaType::WeaponGacha;
};

}  // namespace raxen
