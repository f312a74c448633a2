#pragma once

#include <vector>

#include "framework/game_behaviour.h"
#include "framework/refresh_event.h"
#include "gamedata/spec/spec_enums.h"
#include "ui/kit/node_fwd.h"

namespace raxen {

class UI_Gacha_LevelSlider;
class UI_Gacha_Popup_Result;
class UI_RewardSlot;
struct SpecGachaType;

/// Sells one kind of summon: its banner, its level, the day's free draw and the two paid ones.
class UI_Gacha_Panel final : public GameBehaviour, public GameEventListener<RefreshEvent> {
 public:
  void Layout(kit::Node root);

  void InitGachaType(Enum_GachaType type);
  void Refresh();

  /// The free draw has no reveal: its items are laid over the banner.
  void OnClickADGachaButton();
  void CloseFreeResult() { _freeResult->SetActive(false); }
  void OnClickSmallGachaButton();
  void OnClickBigGachaButton();
  void OnGameEvent(RefreshEvent e) override;

 private:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

  const SpecGachaType& Offer() const;
  void Buy(int price, int amount);

  UI_Gacha_Popup_Result* _popupResult = nullptr;
  UI_Gacha_LevelSlider* _levelSlider = nullptr;
  std::vector<SceneObject*> _gachaPanelObejct;
  SceneObject* _freeResult = nullptr;
  SceneObject* _freeResultParent = nullptr;
  std::vector<UI_RewardSlot*> _freeResultSlots;
  Text* _txtADGachaAmount = nullptr;
  Text* _txtADGachaDailyLimit = nullptr;
  Button* _btnADButton = nullptr;
  Text* _txtSmallGachaAmount = nullptr;
  Text* _txtSmallGachaPrice = nullptr;
  Button* _btnSmallGachaButton = nullptr;
  Text* _txtBigGachaAmount = nullptr;
  Text* _txtBigGachaPrice = nullptr;
  Button* _btnBigGachaButton = nullptr;
  /// Marks for the tutorial to point at, each shown on its own kind.
  SceneObject* _imgForSkillGuide = nullptr;
  SceneObject* _imgForWeaponGuide = nullptr;
  Enum_GachaType _gachaType = Enum_GachaType::WeaponGacha;
};

}  // namespace raxen
