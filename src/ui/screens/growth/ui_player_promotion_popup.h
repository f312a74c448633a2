#pragma once

#include <vector>

#include "framework/game_behaviour.h"
#include "gamedata/spec/spec_enums.h"
#include "ui/framework/ui_base_popup.h"

namespace raxen {

class UI_Costume_Slot;

/// One stat before and after a promotion.
class UI_Player_Promotion_Popup_Stat final : public GameBehaviour {
 public:
  void Layout(kit::Node root);
  void InitStat(Enum_StatType stat, float value, float nextValue);

 private:
  Text* _txtStatName = nullptr;
  Text* _txtStatValue = nullptr;
  Text* _txtStatNextValue = nullptr;
};

/// How far one of the rank's upgrades has come.
class UI_Player_Promotion_Popup_Upgrade final : public GameBehaviour {
 public:
  void Layout(kit::Node root);
  void InitUpgrade(int index);

 private:
  Image* _imgUpgradeIcon = nullptr;
  Text* _txtPromotionGrade = nullptr;
  Text* _txtUpgradeLevel = nullptr;
};

/// Two ranks side by side, with the six stats in which they differ.
class RankComparison final : public GameBehaviour {
 public:
  void Layout(kit::Node root);

  /// Compares rank `level` with the next. False, and nothing drawn, when the table lacks either.
  bool Show(int level);

 private:
  std::vector<UI_Player_Promotion_Popup_Stat*> _stats;
  Image* _imgCurrentGrade = nullptr;
  Image* _imgNextGrade = nullptr;
};

/// The preview of the next promotion, with the button that starts its battle. It opens over the growth hub.
class UI_Player_Promotion_Popup final : public GameBehaviour, public IPopup {
 public:
  void Layout(kit::Node root);
  void Open() override;
  void Close() override;
  void OnClickChallenge();

 private:
  RankComparison* _comparison = nullptr;
  std::vector<UI_Player_Promotion_Popup_Upgrade*> _upgrades;
  Text* _txtUpgradeTotalLevel = nullptr;
};

/// What a won promotion battle brought.
class UI_Popup_Promotion_Clear final : public UI_BasePopup<UI_Popup_Promotion_Clear> {
 public:
  void Layout(kit::Node root);
  void Open() override;
  void Refresh() override {}

  /// Goes on to the costume screen.
  void OnClickLink();

 private:
  RankComparison* _comparison = nullptr;
  UI_Costume_Slot* _costumeSlot = nullptr;
  SceneObject* _onRewardCostumeExist = nullptr;
  SceneObject* _onRewardCostumeNotExist = nullptr;
};

}  // namespace raxen
