#pragma once

#include <vector>

#include "ui/screens/growth/ui_player_panel.h"

namespace raxen {

struct PromotionDiceStat;

/// One option slot of the hero's rank. A tap locks it against the next roll, or unlocks it.
class UI_Player_PromotionDice_Slot final : public GameBehaviour {
 public:
  void Layout(kit::Node root);
  void Init(PromotionDiceStat* stat, int index);
  void Refresh();
  void OnClickSlot();
  void PlayResetAnimation();

 private:
  Image* _imgStatGrade = nullptr;
  Text* _txtStatName = nullptr;
  Text* _txtStatValue = nullptr;
  SceneObject* _onDisableObject = nullptr;
  Text* _txtUnlockCondition = nullptr;
  SceneObject* _onLockObject = nullptr;
  Animator* _onLevelUp = nullptr;
  PromotionDiceStat* _promotionDiceStat = nullptr;
  int _index = 0;
};

/// The tab on which dice roll the rank's options.
class UI_Player_PromotionDice final : public UI_Player_Panel {
 public:
  UI_Player_PromotionDice() : UI_Player_Panel({Enum_CurrencyType::Dice}, Strip::Promotion) {}

  void Layout(kit::Node root);
  void Refresh() override;
  void OnClickRollButton();

 private:
  std::vector<UI_Player_PromotionDice_Slot*> _diceSlots;
  Button* _btnRoll = nullptr;
  SceneObject* _alarm = nullptr;
  Text* _txtCurrencyAmount = nullptr;
  Text* _txtPrice = nullptr;
};

}  // namespace raxen
