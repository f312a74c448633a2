/*
 * Runs the dungeon list: a popup that owns a row of panels, each opening the entry popup for its
 * dungeon. Only the popup listens for refresh events, and it hands them on to the panel
 * controller, which acts on those of type Dungeon.
 */
#include "ui/screens/dungeon/ui_dungeon.h"

#include "engine/core/numeric.h"
#include "engine/widgets/canvas.h"
#include "gamedata/save/dungeon_data.h"
#include "gamedata/save/player_data_manager.h"
#include "ui/framework/ui_currency.h"
#include "ui/screens/content_warning.h"
#include "ui/screens/dungeon/ui_dungeon_enter_popup.h"
#include "ui/screens/dungeon/ui_dungeon_panel.h"

namespace raxen {

void UI_DungeonPanelController::Initialize() {
  // Counting starts at the panels already made, so a second call adds only what is missing: with 3
  // panels and 4 dungeons, just index 3.
  for (int index = CountOf(_panels); index < PlayerDataManager::DungeonData().GetDungeonCount(); ++index) {
    UI_DungeonPanel& panel = World::Instantiate(_panelPrefab, _panelTransform);
    panel.Initialize(index);
    // The callback holds this controller's address, so the controller must outlive its panels.
    panel.Delegate = [this](int clicked) { OnClicked(clicked); };
    _panels.push_back(&panel);
  }
}

void UI_DungeonPanelController::Refresh() {
  for (UI_DungeonPanel* panel : _panels) panel->Refresh();
}

void UI_DungeonPanelController::OnClicked(int index) { UI_Dungeon_EnterPopup::Instance().Open(index); }

void UI_DungeonPanelController::OnGameEvent(RefreshEvent e) {
  if (e.Type == Enum_RefreshEventType::Dungeon) Refresh();
}

void UI_Dungeon::Open() {
  // A true result means the player was already told why, so nothing opens.
  if (!WarnIfAwayFromTheStages()) UI_BasePopup::Open();
}

void UI_Dungeon::Refresh() { _uiDungeonPanelController->Refresh(); }

void UI_Dungeon::OnGameEvent(RefreshEvent e) { _uiDungeonPanelController->OnGameEvent(e); }

ToastRoom UI_Dungeon::RoomForToasts() const {
  // The pictures begin under the header, 160 below the top edge, and the names under them 417 below it.
  constexpr float kBelowTopEdge = 172;
  constexpr float kMiddleDungeonsWidth = 820;
  // The room starts 12 under the header, at 172 against 160, which leaves 245 before the names at
  // 417. With the canvas top at 540, y is 368.
  return {{0, Canvas::Bounds().max.y - kBelowTopEdge}, kMiddleDungeonsWidth};
}

void UI_Dungeon::OnStart() {
  using enum Enum_CurrencyType;
  _uiDungeonPanelController->Initialize();
  _uiCurrency->InitializeCurrencySlot({Ticket1, Ticket2, Ticket3, Ticket4});
}

}  // namespace raxen
