/*
 * Shows the quests of one type at a time, with progress, reward and buttons. UI_Quest keeps the
 * chosen type and hands it to the slots with a running index; each slot looks up its own quest and
 * hides when there is none. Claims go to the saved quest data, and the redraw comes from a refresh
 * event of type Quest, not from the click handlers.
 */
#include "ui/screens/quest/ui_quest.h"

#include <chrono>

#include "engine/core/numeric.h"
#include "framework/asset_manager.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/save/quest_data.h"
#include "gamedata/save/time_manager.h"
#include "gamedata/spec/localize.h"
#include "gamedata/spec/spec_data_manager.h"
#include "ui/framework/ui_manager.h"
#include "ui/kit/kit.h"

namespace raxen {

void UI_Quest_Slot::Init(Enum_QuestType type, int index) {
  _type = type;
  _questIndex = index;
  Object().SetActive(Quest() != nullptr);
  Refresh();
}

void UI_Quest_Slot::Refresh() {
  const SpecQuest* quest = Quest();
  if (quest == nullptr) return;
  const QuestData& quests = PlayerDataManager::QuestData();
  const int progress = quests.GetProgress(_type, _questIndex);
  const int required = quest->requireProgress;
  const bool isClaimed = quests.IsClaimed(_type, _questIndex);
  const bool isClaimable = !isClaimed && quests.IsEnableClear(_type, _questIndex);

  Localize::SetLocalizeText(*_txtQuestTitle, Format("Quest_{0}_{1:D2}", _type, quest->fieldID));
  // Session time is divided by 60 for the text, so 150 of 600 reads (2/10). The slider keeps the
  // undivided numbers.
  const int unit = quest->trigger == Enum_QuestTrigger::SessionTime ? 60 : 1;
  _txtQuestProgress->SetText(isClaimed ? Localize::GetString("UI_Quest_Complete")
                                       : Format("({0}/{1})", progress / unit, required / unit));
  _sliderQuestProgress->SetRange(0, static_cast<float>(required));
  _sliderQuestProgress->SetValue(static_cast<float>(progress));

  // A loop quest can be fulfilled several times over: progress 25 of 10 makes 2 rounds and doubles
  // the reward shown. Progress 4 makes 0, raised to 1 so that the plain reward still shows. The
  // test for a positive requirement prevents division by zero.
  const int64_t rounds = _type == Enum_QuestType::Loop && required > 0 ? std::max(1, progress / required) : 1;
  _imgRewardIcon->SetSprite(AssetManager::Instance().GetSprite(quest->rewardType, quest->rewardIndex));
  _txtRewardAmount->SetText(Format("{0}", rounds * quest->rewardCount));

  // Exactly one of the three shows, since a claimed quest is never claimable.
  _btnClaim->Object().SetActive(isClaimable);
  _btnDisable->SetActive(isClaimed);
  _btnLink->Object().SetActive(!isClaimable && !isClaimed);
  // The link stays visible but dead when no screen belongs to the quest's trigger.
  _btnLink->SetInteractable(UIManager::ScreenOf(quest->trigger).has_value());
}

void UI_Quest_Slot::OnClickClaim() { PlayerDataManager::QuestData().TryClearQuest(_type, _questIndex); }

void UI_Quest_Slot::OnClickLink() {
  if (const SpecQuest* quest = Quest()) UIManager::Instance().OpenWithQuestTrigger(quest->trigger);
}

const SpecQuest* UI_Quest_Slot::Quest() const {
  const auto* quests = SpecDataManager::Instance().GetSpecQuest(_type);
  // A missing list and an index past its end both give null, which callers must test.
  return quests != nullptr && HasIndex(*quests, _questIndex) ? (*quests)[_questIndex] : nullptr;
}

void UI_Quest::SelectQuestType(int toggleIndex) {
  if (!HasIndex(_toggles, toggleIndex) || _toggles[toggleIndex] == nullptr) return;
  _toggles[toggleIndex]->SetIsOn(true);
  // The toggle's position doubles as the enum value, so the toggles must stand in the order of
  // Enum_QuestType.
  _questType = static_cast<Enum_QuestType>(toggleIndex);
  _scroll->ScrollToStart();
  Refresh();
}

void UI_Quest::Refresh() {
  const bool resets = _questType != Enum_QuestType::Loop;
  _mainSlot->Object().SetActive(resets);
  _spacerObject->SetActive(resets);
  _txtRemainTime->SetEnabled(resets);
  // The count runs on from the main slot into the list. With a main slot the list starts at quest
  // 1, and for Loop at quest 0, so no quest is skipped or shown twice.
  int next = 0;
  if (resets) {
    _mainSlot->Init(_questType, next++);
    ShowRemainTime();
  }
  for (UI_Quest_Slot* slot : _slots) slot->Init(_questType, next++);

  const QuestData& quests = PlayerDataManager::QuestData();
  _alarmDaily->SetActive(quests.IsEnableClearExist(Enum_QuestType::Daily));
  _alarmWeekly->SetActive(quests.IsEnableClearExist(Enum_QuestType::Weekly));
  _alarmLoop->SetActive(quests.IsEnableClearExist(Enum_QuestType::Loop));
  // The three alarms above belong to fixed types, while this one follows the chosen type, as
  // OnClickAllClaim does.
  _alarmClaim->SetActive(quests.IsEnableClearExist(_questType));
}

void UI_Quest::OnClickAllClaim() { PlayerDataManager::QuestData().TryClearAllQuest(_questType); }

void UI_Quest::OnGameEvent(RefreshEvent e) {
  if (e.Type == Enum_RefreshEventType::Quest) Refresh();
}

void UI_Quest::ShowRemainTime() {
  const bool isDaily = _questType == Enum_QuestType::Daily;
  const TimeManager& time = TimeManager::Instance();
  const int64_t minutes =
      (isDaily ? time.GetNextDayRemainTime() : time.GetNextWeekRemainTime()) / std::chrono::minutes(1);
  const int64_t hours = minutes / 60;
  if (isDaily) {
    Localize::SetLocalizeText(*_txtRemainTime, "UIQuest_Info_Reset_Daily", hours % 24, minutes % 60);
  } else {
    // 3061 minutes are 51 hours, shown as 2 days, 3 hours and 1 minute.
    Localize::SetLocalizeText(*_txtRemainTime, "UIQuest_Info_Reset_Weekly", hours / 24, hours % 24, minutes % 60);
  }
}

}  // namespace raxen
