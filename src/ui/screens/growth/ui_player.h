#pragma once

#include <vector>

#include "framework/refresh_event.h"
#include "ui/framework/ui_base_popup.h"

namespace raxen {

class UI_Currency;
class UI_Player_BottomInfo_Equipment;
class UI_Player_BottomInfo_Promotion;
class UI_Player_Panel;
class UI_Player_Promotion_Popup;

/// The growth hub: the hero, and five tabs on which currencies make him stronger. It reopens on the tab it was left on,
/// and closing it saves the game.
class UI_Player final : public UI_BasePopup<UI_Player>, public GameEventListener<RefreshEvent> {
 public:
  enum Tab { kGoldGrowthTab, kMasteryTab, kPromotionTab, kPromotionDiceTab, kRuneTab };

  void Layout(kit::Node root);
  void Open() override;
  void Close() override;
  void Refresh() override;

  /// A tab that is still locked says what opens it, and the hub stays where it is.
  void SelectPopup(int toggleIndex);

  void OpenGoldGrowth() { OpenOn(kGoldGrowthTab); }
  void OpenLevelStatGrowth() { OpenOn(kMasteryTab); }
  void OpenPromotion(bool openPopup);
  void OpenPromotionPopup();
  void OpenStatPopup();

  void SetActiveBottomPromotionInfo(bool isOn);
  void CloseAllPanel();
  void OnGameEvent(RefreshEvent e) override;
  ToastRoom RoomForToasts() const override;

  UI_Currency* UICurrency = nullptr;
  UI_Player_BottomInfo_Equipment* BottomInfoEquipment = nullptr;
  UI_Player_BottomInfo_Promotion* BottomInfoPromotion = nullptr;

 private:
  void OnCreate() override;
  void OnActivate() override { GameEventRegister::AddGameEventListening<RefreshEvent>(*this); }
  void OnDeactivate() override { GameEventRegister::RemoveGameEventListening<RefreshEvent>(*this); }
  void OpenOn(Tab tab);

  std::vector<Toggle*> _toggles;
  std::vector<SceneObject*> _tabLocks;
  SkeletonImage* _skeletonGraphic = nullptr;
  Text* _txtPlayerLevel = nullptr;
  Text* _txtPlayerRank = nullptr;
  SceneObject* _alarmStat = nullptr;
  SceneObject* _alarmPromo = nullptr;
  SceneObject* _alarmRune = nullptr;
  UI_Player_Promotion_Popup* _popup = nullptr;
  UI_Player_Panel* _panelGoldGrowth = nullptr;
  UI_Player_Panel* _panelLevelStatGrowth = nullptr;
  UI_Player_Panel* _panelPromotion = nullptr;
  UI_Player_Panel* _panelPromotionDice = nullptr;
  UI_Player_Panel* _panelRune = nullptr;

  /// In the order of the tabs.
  std::vector<UI_Player_Panel*> _panels;
  UI_Player_Panel* _currentPanel = nullptr;
};

}  // namespace raxen
