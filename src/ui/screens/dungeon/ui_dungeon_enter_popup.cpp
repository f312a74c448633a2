/*
 * Drives the popup shown before a dungeon is entered. Open(int) picks the dungeon, writes what
 * stays fixed while it is shown, and sets the floor range; Refresh redraws what changes, namely
 * keys, floor, arrows and alarms. Floors count from 0 inside and from 1 on screen. The enter
 * button passes the chosen dungeon and floor to DungeonData, and the sweep button hands the
 * dungeon to the sweep popup.
 */
#include "ui/screens/dungeon/ui_dungeon_enter_popup.h"

#include <algorithm>
#include <array>

#include "engine/core/numeric.h"
#include "framework/format.h"
#include "framework/number_text.h"
#include "gamedata/save/dungeon_data.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/spec/localize.h"
#include "ui/kit/kit.h"
#include "ui/screens/dungeon/dungeon_display.h"
#include "ui/screens/dungeon/ui_dungeon_reward_panel.h"
#include "ui/screens/dungeon/ui_dungeon_sweep_popup.h"

namespace raxen {

namespace {

// Both are localization keys, not texts to show.
struct DungeonWords {
  std::string_view goal;
  std::string_view best;
};

/// By Enum_DungeonType.
constexpr std::array<DungeonWords, 4> kWords = {{
    {"UIDungeon_Goblin_Goal", "UIDungeon_Highest_Kill"},
    {"UIDungeon_Cave_Goal", "UIDungeon_Highest_Floor"},
    {"UIDungeon_Dragon_Goal", "UIDungeon_Highest_Damage"},
    {"UIDungeon_Tower_Goal", "UIDungeon_Highest_Floor"},
}};

}  // namespace

void UI_Dungeon_EnterPopup::Open(int index) {
  const DungeonData& dungeons = PlayerDataManager::DungeonData();
  const Enum_DungeonType type = dungeons.GetDungeonType(index);
  // The table must follow the order of the enum and grow with it. A type past its end makes at()
  // throw.
  const DungeonWords& words = kWords.at(static_cast<size_t>(type));
  const double best = dungeons.GetHighestScore(index);
  const bool hasFloors = dungeons.HasFloors(index);

  _selectedIndex = index;
  // The best score serves as the first floor not yet cleared, held within the floors that exist.
  // With a last floor of 9, a best of 3 selects level 3, shown as floor 4, and a best of 10
  // selects level 9. Saturate comes first because the score is a double that may not fit an int.
  _selectedLevel = _highestLevel = std::clamp(Saturate<int>(best), 0, dungeons.GetLastFloor(index));

  _imgThumbnail->SetSprite(DungeonThumbnail(index));
  _imgDungeonKey->SetSprite(TicketIcon(index));
  _uiDungeonEnterPopupRewardPanel->Refresh(dungeons.GetDungeonRewardList(type));
  Localize::SetLocalizeText(*_txtTitle, Format("Dungeon_{0}", index));
  Localize::SetLocalizeText(*_txtGoal, words.goal);
  Localize::SetLocalizeFont(*_txtBestScore);
  const std::string record = type == Enum_DungeonType::Dragon ? DoubleExtension::ToUnitString(best)
                                                              : Format("{0}", hasFloors ? _highestLevel + 1 : best);
  _txtBestScore->SetText(Format("{0} : {1}", Localize::GetString(words.best), record));
  // A sweep is offered only once there is a result.
  _btnSweep->Object().SetActive(best > 0);
  _floorObject->SetActive(hasFloors);
  // Comes last, since Refresh relies on the index and levels set above.
  Open();
}

void UI_Dungeon_EnterPopup::Refresh() {
  const DungeonData& dungeons = PlayerDataManager::DungeonData();
  ShowTickets(*_txtEnterKeyAmount, "{0}/1", _selectedIndex);
  Localize::SetLocalizeText(*_txtFloor, "UIDungeon_Floor", _selectedLevel + 1);
  // An arrow disappears at its end of the range, so with a highest level of 0 neither is shown.
  _btnPrevFloor->Object().SetActive(_selectedLevel > 0);
  _btnNextFloor->Object().SetActive(_selectedLevel < _highestLevel);
  _alarmSweep->SetActive(dungeons.IsEnableToSweep(_selectedIndex, 1));
  _alarmEnter->SetActive(dungeons.IsEnableToEnter(_selectedIndex));
}

void UI_Dungeon_EnterPopup::OnGameEvent(RefreshEvent e) {
  if (e.Type == Enum_RefreshEventType::Dungeon) Refresh();
}

void UI_Dungeon_EnterPopup::SelectFloor(int level) {
  // The arrow buttons pass one more or one less without checking, so the limits are kept here.
  _selectedLevel = std::clamp(level, 0, _highestLevel);
  Refresh();
}

void UI_Dungeon_EnterPopup::OnClickEnterButton() {
  // An entry closes every screen.
  if (!PlayerDataManager::DungeonData().TryEnter(_selectedIndex, _selectedLevel)) Refresh();
}

void UI_Dungeon_EnterPopup::OnClickSweepButton() { UI_Dungeon_SweepPopup::Instance().Open(_selectedIndex); }

}  // namespace raxen
