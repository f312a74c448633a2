#pragma once

#include "framework/refresh_event.h"
#include "ui/framework/ui_base_popup.h"

namespace raxen {

class UI_DungeonEnterPopup_RewardPanel;

/// The door of one dungeon: its goal, its best result, a choice of floor where it has floors, and the two ways in.
class UI_Dungeon_EnterPopup final : public UI_BasePopup<UI_Dungeon_EnterPopup>, public GameEventListener<RefreshEvent> {
 public:
  void Layout(kit::Node root);

  /// Offers the first floor that has not been cleared, or the last when all have been.
  void Open(int index);
  using UI_BasePopup::Open;
  void Refresh() override;
  void OnGameEvent(RefreshEvent e) override;

  void OnClickPreviousStageButton() { SelectFloor(_selectedLevel - 1); }
  void OnClickNextStageButton() { SelectFloor(_selectedLevel + 1); }
  int SelectedIndex() const { return _selectedIndex; }

  void OnClickEnterButton();
  void OnClickSweepButton();

 private:
  void OnActivate() override { GameEventRegister::AddGameEventListening<RefreshEvent>(*this); }
  void OnDeactivate() override { GameEventRegister::RemoveGameEventListening<RefreshEvent>(*this); }

  void SelectFloor(int level);

  Image* _imgThumbnail = nullptr;
  Text* _txtBestScore = nullptr;
  Text* _txtTitle = nullptr;
  Text* _txtGoal = nullptr;
  Text* _txtFloor = nullptr;
  Button* _btnSweep = nullptr;
  Image* _imgDungeonKey = nullptr;
  Text* _txtEnterKeyAmount = nullptr;
  SceneObject* _floorObject = nullptr;
  Button* _btnNextFloor = nullptr;
  Button* _btnPrevFloor = nullptr;
  SceneObject* _alarmSweep = nullptr;
  SceneObject* _alarmEnter = nullptr;
  UI_DungeonEnterPopup_RewardPanel* _uiDungeonEnterPopupRewardPanel = nullptr;
  int _selectedIndex = 0;
  int _selectedLevel = 0;
  int _highestLevel = 0;
};

}  // namespace raxen
