/*
 * Shows the result of a dungeon run and leads on from it. Open stores the result, fills the
 * rewards and slides the panel in; Refresh compares the score with the saved record and sets up
 * the retry button. Both ways out first take the popup away with Dismiss, then either finish the
 * battle or try to enter again.
 */
#include "ui/screens/dungeon/ui_dungeon_exit_popup.h"

#include "battle/battles/battle_manager.h"
#include "framework/format.h"
#include "framework/number_text.h"
#include "gamedata/save/dungeon_data.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/spec/localize.h"
#include "ui/kit/kit.h"
#include "ui/screens/dungeon/dungeon_display.h"
#include "ui/screens/dungeon/ui_dungeon_reward_panel.h"

namespace raxen {

namespace {

constexpr float kSlideTime = 0.5f;

/// The last blow and the banner are seen first.
constexpr float kSlideDelayAfterClear = 1;

}  // namespace

void UI_Dungeon_ExitPopup::Open(int index, double score, const std::vector<Reward>& rewards, bool isClear, int floor) {
  _selectedIndex = index;
  _score = score;
  _isClear = isClear;
  _floor = floor;
  _rewardPanel->Refresh(rewards);
  Open();

  // A slide still running from an earlier opening would pull at the same panel, so it is stopped
  // before the panel is put back one full width to the right. The new slide ends after 0.5
  // seconds, or after 1.5 when the run was cleared.
  _slide.Kill();
  _panel->SetAnchoredPosition({_panel->Size().x, 0});
  _slide = Tween::AnchoredMoveX(*_panel, 0, kSlideTime).SetDelay(isClear ? kSlideDelayAfterClear : 0);
}

void UI_Dungeon_ExitPopup::Refresh() {
  const DungeonData& dungeons = PlayerDataManager::DungeonData();
  const double best = dungeons.GetHighestScore(_selectedIndex);
  // Equalling the record counts as well: a score of 12 against a best of 12 lights the notice.
  _bestScoreNotification->SetActive(_score >= best);

  if (dungeons.GetDungeonType(_selectedIndex) == Enum_DungeonType::Dragon) {
    Localize::SetLocalizeFont(*_txtCurrentScore);
    _txtCurrentScore->SetText(DoubleExtension::ToUnitString(_score));
    Localize::SetLocalizeText(*_txtBestRecord, "UIDungeonExit_BestScore", DoubleExtension::ToUnitString(best));
  } else {
    const char* key = dungeons.HasFloors(_selectedIndex) ? "UIDungeonExit_Score_Floor" : "UIDungeonExit_Score_Kill";
    Localize::SetLocalizeText(*_txtCurrentScore, key, Format("{0:N0}", _score));
    Localize::SetLocalizeText(*_txtBestRecord, "UIDungeonExit_BestScore", best);
  }

  // The label asks the same question as OnClickRetry, so it names the floor that the click will
  // really try.
  Localize::SetLocalizeText(*_txtRetry, LeadsToNextFloor() ? "UIDungeonExit_Next" : "UIDungeonExit_Retry");
  _imgCurrency->SetSprite(TicketIcon(_selectedIndex));
  ShowTickets(*_txtCurrencyAmount, "{0}", _selectedIndex);
  _btnRetry->SetInteractable(TicketsHeld(_selectedIndex) > 0);
}

bool UI_Dungeon_ExitPopup::LeadsToNextFloor() const {
  // The last floor has nothing after it, so clearing it offers the same floor again. With a last
  // floor of 9, clearing 8 leads to 9, and clearing 9 stays there.
  return _isClear && _floor < PlayerDataManager::DungeonData().GetLastFloor(_selectedIndex);
}

void UI_Dungeon_ExitPopup::OnGameEvent(BattleEvent e) {
  // The battle is already ending, so this must be Dismiss. Close would go through the exit button
  // and finish the battle again.
  if (e.Type == Enum_BattleEventType::BattleEnd) Dismiss();
}

void UI_Dungeon_ExitPopup::OnClickExitButton() {
  Dismiss();
  BattleManager::Instance().FinishBattle();
}

void UI_Dungeon_ExitPopup::OnClickRetry() {
  Dismiss();
  const int floor = LeadsToNextFloor() ? _floor + 1 : _floor;
  // The popup is gone by now, so a refused entry has to finish the battle, or the player would be
  // left in the ended fight with no way on.
  if (!PlayerDataManager::DungeonData().TryEnter(_selectedIndex, floor)) BattleManager::Instance().FinishBattle();
}

}  // namespace raxen
