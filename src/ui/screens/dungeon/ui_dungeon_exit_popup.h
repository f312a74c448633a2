#pragma once

#include <vector>

#include "battle/battles/battle_event.h"
#include "engine/tween/tween.h"
#include "framework/game_event_manager.h"
#include "gamedata/save/reward.h"
#include "ui/framework/ui_base_popup.h"

namespace raxen {

class UI_DungeonEnterPopup_RewardPanel;

/// The result of a run, which slides in beside the finished fight and offers to leave or to go again. It belongs to
/// that fight: closing it leaves the dungeon, and it goes when the battle is switched by any other means.
class UI_Dungeon_ExitPopup final : public UI_BasePopup<UI_Dungeon_ExitPopup>, public GameEventListener<BattleEvent> {
 public:
  void Layout(kit::Node root);

  void Open(int index, double score, const std::vector<Reward>& rewards, bool isClear, int floor);
  using UI_BasePopup::Open;
  void Close() override { OnClickExitButton(); }
  void Refresh() override;
  void OnGameEvent(BattleEvent e) override;

  void OnClickExitButton();
  void OnClickRetry();

 private:
  void OnActivate() override { GameEventRegister::AddGameEventListening<BattleEvent>(*this); }
  void OnDeactivate() override { GameEventRegister::RemoveGameEventListening<BattleEvent>(*this); }

  /// Takes the popup away, and leaves the battle alone.
  void Dismiss() { UI_BasePopup::Close(); }
  bool LeadsToNextFloor() const;

  RectTransform* _panel = nullptr;
  Text* _txtCurrentScore = nullptr;
  Text* _txtBestRecord = nullptr;
  SceneObject* _bestScoreNotification = nullptr;
  Image* _imgCurrency = nullptr;
  Text* _txtCurrencyAmount = nullptr;
  Text* _txtRetry = nullptr;
  Button* _btnRetry = nullptr;
  UI_DungeonEnterPopup_RewardPanel* _rewardPanel = nullptr;
  Tween _slide;
  int _selectedIndex = 0;
  int _floor = 0;
  double _score = 0;
  bool _isClear = false;
};

}  // namespace raxen
