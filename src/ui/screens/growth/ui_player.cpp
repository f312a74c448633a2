/*
 * Runs the growth screen: five tab panels, of which _currentPanel is the one in use, and a
 * promotion popup beside them. OnCreate fills the panels and picks the first, so it has to come
 * before the other methods that use them. SelectPopup changes the tab, and OpenOn opens the screen
 * and then goes through it. Refresh redraws the header, the current panel, the red dots and the
 * locks.
 */
#include "ui/screens/growth/ui_player.h"

#include "engine/core/numeric.h"
#include "engine/widgets/skeleton_image.h"
#include "framework/asset_manager.h"
#include "framework/format.h"
#include "gamedata/save/all_parts.h"
#include "gamedata/save/content_unlock_manager.h"
#include "gamedata/save/player_data_manager.h"
#include "ui/framework/ui_currency.h"
#include "ui/kit/kit.h"
#include "ui/screens/growth/stat_display.h"
#include "ui/screens/growth/ui_player_bottom_info.h"
#include "ui/screens/growth/ui_player_panel.h"
#include "ui/screens/growth/ui_player_promotion_popup.h"
#include "ui/screens/growth/ui_popup_stat.h"

namespace raxen {

namespace {

/// By tab.
constexpr Enum_ContentType kGates[] = {Enum_ContentType::None, Enum_ContentType::None, Enum_ContentType::Awakening,
                                       Enum_ContentType::AwakeningOption, Enum_ContentType::Rune};

// A tab gated by None is open without asking the manager. Refresh passes true for ignorePopup
// because it only draws, and SelectPopup passes false because the tab was asked for.
bool IsTabOpen(int tab, bool ignorePopup) {
  return kGates[tab] == Enum_ContentType::None || ContentUnlockManager::Instance().IsUnlock(kGates[tab], ignorePopup);
}

}  // namespace

void UI_Player::Open() {
  _currentPanel->Open();
  UI_BasePopup::Open();
  _skeletonGraphic->SetAsset(
      AssetManager::Instance().CostumeSkeleton.at(PlayerDataManager::CostumeData().EquippedIndex()));
}

ToastRoom UI_Player::RoomForToasts() const {
  // The header is free from the title to the currency in its corner. The power of the awakening options, the widest
  // of its toasts, needs all of it to leave a task's toast room beside it rather than under it, on the tabs.
  const ToastRoom room = UI_BasePopup::RoomForToasts();
  // Only the right edge changes. A room centred on 300 and 400 wide starts at 100; if the currency
  // leaves space up to 400, the result is centred on 250 and 300 wide.
  const float left = room.top.x - room.width / 2;
  const float right = RectTransform::Of(UICurrency->Object()).CanvasRect().min.x - kit::kGap;
  return {{(left + right) / 2, room.top.y}, right - left};
}

void UI_Player::Close() {
  PlayerDataManager::Instance().SaveData(eDataType::ALL, false);
  // The popup is not one of _panels, so it has to be closed separately.
  if (_popup->Object().ActiveSelf()) _popup->Close();
  UI_BasePopup::Close();
}

void UI_Player::Refresh() {
  _txtPlayerLevel->SetText(Format("Lv.{0}", PlayerDataManager::UserData().level));
  ShowRank(*_txtPlayerRank);
  _currentPanel->Refresh();

  const PromotionData& promotion = PlayerDataManager::PromotionData();
  _alarmStat->SetActive(PlayerDataManager::CurrencyData().GetAmount(Enum_CurrencyType::LevelUpStat) > 0);
  _alarmPromo->SetActive(promotion.IsEnableChallenge() || promotion.IsEnableLevelUpSlotExist());
  // The lock is part of the test, so that a rune in stock puts no dot on a tab that cannot be
  // opened.
  _alarmRune->SetActive(IsTabOpen(kRuneTab, true) && PlayerDataManager::RuneGrowthData().IsRuneExist());
  for (int tab = 0; tab < CountOf(_tabLocks); ++tab) _tabLocks[tab]->SetActive(!IsTabOpen(tab, true));
}

void UI_Player::SelectPopup(int toggleIndex) {
  // The range is checked first, because IsTabOpen indexes kGates with the tab. A locked tab leaves
  // the current one as it is.
  if (!HasIndex(_panels, toggleIndex) || !IsTabOpen(toggleIndex, false)) return;
  _toggles[toggleIndex]->SetIsOn(true);
  _currentPanel->Close();
  _currentPanel = _panels[toggleIndex];
  _currentPanel->Open();
  Refresh();
}

void UI_Player::OpenPromotion(bool openPopup) {
  OpenOn(kPromotionTab);
  if (openPopup) OpenPromotionPopup();
}

void UI_Player::OpenPromotionPopup() {
  // Opens the screen on whichever tab is current, so a direct call does not switch to the
  // promotion tab.
  Open();
  _popup->Open();
}

void UI_Player::OpenStatPopup() { UI_Popup_Stat::Instance().Open(); }

void UI_Player::SetActiveBottomPromotionInfo(bool isOn) {
  BottomInfoPromotion->Object().SetActive(isOn);
  BottomInfoEquipment->Object().SetActive(!isOn);
}

void UI_Player::CloseAllPanel() {
  for (UI_Player_Panel* panel : _panels) panel->Close();
}

void UI_Player::OnGameEvent(RefreshEvent e) {
  // The fight goes on behind the screen, and a new level brings points to spend.
  if (e.Type == Enum_RefreshEventType::PlayerGrowth || e.Type == Enum_RefreshEventType::LevelUp) Refresh();
}

void UI_Player::OnCreate() {
  UI_BasePopup::OnCreate();
  // In the order of the tab numbers, because SelectPopup uses one index for the panels, the
  // toggles and the gates.
  _panels = {_panelGoldGrowth, _panelLevelStatGrowth, _panelPromotion, _panelPromotionDice, _panelRune};
  _currentPanel = _panelGoldGrowth;
  // Only marks the toggle; the panel itself is set above and opens with the screen.
  _toggles[kGoldGrowthTab]->SetIsOnWithoutNotify(true);
  CloseAllPanel();
  Close();
}

void UI_Player::OpenOn(Tab tab) {
  CloseAllPanel();
  // The last tab used opens first and stays if the wanted one is locked, so the screen is not left
  // without a panel.
  Open();
  SelectPopup(tab);
}

}  // namespace raxen
