#pragma once

#include <vector>

#include "gamedata/spec/spec_enums.h"
#include "ui/framework/ui_base_popup.h"

namespace raxen {

class UI_Currency;
class UI_Gacha_Panel;
class UI_Gacha_Popup_Percent;

/// The summon screen: a tab for each kind of summon, beside the panel that sells the selected one.
class UI_Gacha final : public UI_BasePopup<UI_Gacha> {
 public:
  void Layout(kit::Node root);

  void OpenTargetPanel(Enum_GachaType target);
  void Refresh() override;

  /// A kind that is still locked says what opens it, and the selection stays as it was.
  void SelectPopup(int toggleIndex);
  void OpenGachaPercent(Enum_GachaType type);

 private:
  void OnCreate() override;

  UI_Gacha_Popup_Percent* _popupGachaPercent = nullptr;
  UI_Gacha_Panel* _panelGacha = nullptr;
  UI_Currency* _uiCurrency = nullptr;
  std::vector<Toggle*> _toggles;
  SceneObject* _onLockAmulet = nullptr;
  Enum_GachaType _gachaType = Enum_GachaType::WeaponGacha;
};

}  // namespace raxen
