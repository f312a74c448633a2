/*
 * Forwards the requests of the battle side to the bars, popups and screen that show them. Each
 * call finds its widget through TryGetInstance and holds on to nothing, so one adapter can serve
 * scene after scene. Hiding is as tolerant as showing: where the bar does not exist, the call ends
 * without effect. Nothing is remembered either, so a bar asked for before its widget exists has to
 * be asked for again.
 */
#include "ui/dungeon_ui_adapter.h"

#include "ui/hud/ui_dungeon_bars.h"
#include "ui/screens/dungeon/ui_dungeon_exit_popup.h"
#include "ui/screens/growth/ui_player.h"
#include "ui/screens/growth/ui_player_promotion_popup.h"

namespace raxen {

void DungeonUiAdapter::ShowGoblinProgressBar(CharacterObject& owner) {
  if (auto* bar = UI_GoblinDungeonProgressBar::TryGetInstance()) bar->Show(owner);
}

void DungeonUiAdapter::HideGoblinProgressBar() {
  if (auto* bar = UI_GoblinDungeonProgressBar::TryGetInstance()) bar->Hide();
}

void DungeonUiAdapter::ShowEquipmentProgressBar() {
  if (auto* bar = UI_EquipmentDungeonProgressBar::TryGetInstance()) bar->Show();
}

void DungeonUiAdapter::HideEquipmentProgressBar() {
  if (auto* bar = UI_EquipmentDungeonProgressBar::TryGetInstance()) bar->Hide();
}

void DungeonUiAdapter::ShowDragonHealthBar(DragonDungeonMonsterObject& owner) {
  if (auto* bar = UI_DragonDungeonHealthBar::TryGetInstance()) bar->Show(owner);
}

void DungeonUiAdapter::HideDragonHealthBar() {
  if (auto* bar = UI_DragonDungeonHealthBar::TryGetInstance()) bar->Hide();
}

// This bar and the dragon's health bar are separate widgets, so showing or hiding one here sends
// nothing to the other.
void DungeonUiAdapter::ShowDragonGroggyBar() {
  if (auto* bar = UI_DragonDungeonGroggyBar::TryGetInstance()) bar->Show();
}

void DungeonUiAdapter::HideDragonGroggyBar() {
  if (auto* bar = UI_DragonDungeonGroggyBar::TryGetInstance()) bar->Hide();
}

void DungeonUiAdapter::ShowTowerHealthBar(CharacterObject& owner) {
  if (auto* bar = UI_TowerDungeonHealthBar::TryGetInstance()) bar->Show(owner);
}

void DungeonUiAdapter::HideTowerHealthBar() {
  if (auto* bar = UI_TowerDungeonHealthBar::TryGetInstance()) bar->Hide();
}

void DungeonUiAdapter::OpenExitPopup(int index, double score, const std::vector<Reward>& rewards, bool isClear,
                                     int floor) {
  if (auto* popup = UI_Dungeon_ExitPopup::TryGetInstance()) popup->Open(index, score, rewards, isClear, floor);
}

void DungeonUiAdapter::OpenPromotionClear() {
  if (auto* popup = UI_Popup_Promotion_Clear::TryGetInstance()) popup->Open();
}

// Goes through the UI_Player screen, unlike OpenPromotionClear, which opens a popup of its own.
// `openPopup` is handed on unchanged for the screen to act on.
void DungeonUiAdapter::OpenPromotion(bool openPopup) {
  if (auto* screen = UI_Player::TryGetInstance()) screen->OpenPromotion(openPopup);
}

}  // namespace raxen
