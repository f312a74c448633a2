/*
 * Answers the taps and events of the top sub menu. Most taps open a screen or popup through its
 * singleton, and one folds the inner row. Battle events decide whether the menu shows, and refresh
 * events set the red dots, which are worked out afresh each time, so a repeated event does no
 * harm.
 */
#include "ui/hud/ui_top_sub_menu.h"

#include "gamedata/save/alarm_manager.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/save/quest_data.h"
#include "ui/framework/ui_popup_currency.h"
#include "ui/hud/stage_widgets.h"
#include "ui/popups/ui_popup_option.h"
#include "ui/popups/ui_popup_sleep.h"
#include "ui/screens/costume/ui_costume.h"
#include "ui/screens/quest/ui_quest.h"
#include "ui/screens/stage_select/ui_stage_select.h"

namespace raxen {

void UI_TopSubMenu::OnClickQuestButton() { UI_Quest::Instance().Open(); }

void UI_TopSubMenu::OnClickCostumeButton() {
  UI_Costume::Instance().Open();
  // The dot goes out at once, without waiting for an event; the next costume event asks
  // AlarmManager again.
  _alarmCostume->SetActive(false);
}

void UI_TopSubMenu::OnClickSleepButton() { UI_Popup_Sleep::Instance().Open(); }

void UI_TopSubMenu::OnClickOptionButton() { UI_Popup_Option::Instance().Open(); }

void UI_TopSubMenu::OnClickStageSelectButton() { UI_StageSelect::Instance().Open(); }

void UI_TopSubMenu::OnClickCurrencyButton() { UI_Popup_Currency::Instance().Open(); }

void UI_TopSubMenu::TogglePopupMenu() {
  // The row's own active flag is the only record of the fold, so the arrow is turned from the same
  // value.
  const bool unfolds = !_popupMenu->ActiveSelf();
  _popupMenu->SetActive(unfolds);
  _foldArrow->SetLocalRotation(unfolds ? 0 : 180);
}

void UI_TopSubMenu::OnGameEvent(BattleEvent e) { ShowInStageFightOnly(*this, e); }

void UI_TopSubMenu::OnGameEvent(RefreshEvent e) {
  if (e.Type == Enum_RefreshEventType::Costume) _alarmCostume->SetActive(AlarmManager::Instance().HaveNewCostume());
  if (e.Type == Enum_RefreshEventType::Quest) {
    const QuestData& quests = PlayerDataManager::QuestData();
    _alarmQuest->SetActive(quests.IsEnableClearExist(Enum_QuestType::Daily) ||
                           quests.IsEnableClearExist(Enum_QuestType::Weekly) ||
                           quests.IsEnableClearExist(Enum_QuestType::Loop));
  }
}

void UI_TopSubMenu::OnCreate() {
  GameEventRegister::AddGameEventListening<BattleEvent>(*this);
  GameEventRegister::AddGameEventListening<RefreshEvent>(*this);
}

}  // namespace raxen
