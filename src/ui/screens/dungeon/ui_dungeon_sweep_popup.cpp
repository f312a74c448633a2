/*
 * Asks for a number of runs and hands it to the dungeon save data. The stepper buttons go through
 * SetCount, whose Refresh brings the count back into range, so they may ask for values far outside
 * it.
 */
#include "ui/screens/dungeon/ui_dungeon_sweep_popup.h"

#include <algorithm>

#include "engine/core/numeric.h"
#include "framework/format.h"
#include "gamedata/save/dungeon_data.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/spec/localize.h"
#include "ui/kit/kit.h"
#include "ui/screens/dungeon/dungeon_display.h"
#include "ui/screens/dungeon/ui_dungeon_enter_popup.h"

namespace raxen {

void UI_Dungeon_SweepPopup::Open(int index) {
  _selectedIndex = index;
  _count = 1;
  Localize::SetLocalizeFont(*_txtTitle);
  _txtTitle->SetText(DungeonName(index) + " " + Localize::GetString("UIDungeon_Sweep"));
  Open();
}

void UI_Dungeon_SweepPopup::Refresh() {
  const int tickets = std::max(0, Saturate<int>(TicketsHeld(_selectedIndex)));
  // With 5 keys the range is 1 to 5, so the huge value of the Max button ends as 5 and the 0 of
  // the Min button as 1. With no keys the range is 0 to 0, which turns the sweep button off.
  _count = std::clamp(_count, std::min(1, tickets), tickets);
  _imgCurrency->SetSprite(TicketIcon(_selectedIndex));
  _txtCount->SetText(Format("{0}", _count));
  _btnSweep->SetInteractable(_count > 0);
}

void UI_Dungeon_SweepPopup::SetCount(int count) {
  _count = count;
  Refresh();
}

void UI_Dungeon_SweepPopup::OnClickPlusButton() { SetCount(SaturatingAdd(_count, 1)); }

void UI_Dungeon_SweepPopup::OnClickSweepButton() {
  if (!PlayerDataManager::DungeonData().TrySweep(_selectedIndex, _count)) return;
  Close();
  UI_Dungeon_EnterPopup::Instance().Close();
}

}  // namespace raxen
