/*
 * Shows one task with its progress and reward, and handles the taps that claim it or lead to where
 * it is done. Refresh picks the source: ShowGuide until all guide quests are finished, then
 * ShowQuest, and both end in the shared ShowProgress. Quest, guide and growth events, a change of
 * language, activation and a successful claim all go through Refresh. ShowQuest stores the type
 * and index on display, and OnClickClaim clears exactly that quest.
 */
#include "ui/hud/ui_guide.h"

#include <algorithm>
#include <tuple>

#include "battle/battles/battle_manager.h"
#include "framework/format.h"
#include "gamedata/save/guide_data.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/save/quest_data.h"
#include "gamedata/save/reward.h"
#include "gamedata/save/stage_data.h"
#include "gamedata/spec/localize.h"
#include "gamedata/spec/spec_data_manager.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_reward_slot.h"
#include "ui/framework/ui_toasts.h"
#include "ui/guide/guide_manager.h"
#include "ui/hud/stage_widgets.h"
#include "ui/kit/kit.h"

namespace raxen {

namespace {

/// From this stage on the player knows how to claim.
constexpr int kFirstStageWithoutMarker = 3;

// Table and row are both dereferenced unchecked, so type and index must name an existing row.
const SpecQuest& QuestRow(Enum_QuestType type, int index) {
  return *SpecDataManager::Instance().GetSpecQuest(type)->at(index);
}

}  // namespace

void UI_Guide::Refresh() {
  // Changes that arrive while the panel is inactive are not lost, since OnActivate refreshes it
  // when it comes back.
  if (!IsActiveAndEnabled()) return;
  _guideData->IsAllGuideFinish() ? ShowQuest() : ShowGuide();
}

void UI_Guide::OnClickClaim() {
  if (_guideData->IsAllGuideFinish()) {
    // These are the values that ShowQuest stored, so the claim is for the quest that the player
    // sees, even if another has since become the nearest.
    if (_questData->TryClearQuest(_questType, _questIndex)) Refresh();
  } else if (_guideData->TryClearGuide()) {
    _currentGuideSpec = nullptr;
    UI_Toast_Message::Instance().SafeSetActive(false);  // It may still be calling for this claim.
    // This may have been the last guide quest. Refresh asks again whether all are finished and
    // then turns to the ordinary quests.
    Refresh();
    GuideManager::Instance().TryStartGuide(false);
  }
}

void UI_Guide::OnClickLink() {
  // A null guide means that none is left, and the link then follows the quest that is current now.
  if (const SpecGuideQuest* guide = _guideData->CurrentGuide()) {
    return UIManager::Instance().OpenWithGuideType(guide->type);
  }
  const auto [type, index] = _questData->GetCurrentShownQuest();
  UIManager::Instance().OpenWithQuestTrigger(QuestRow(type, index).trigger);
}

void UI_Guide::OnGameEvent(RefreshEvent e) {
  using enum Enum_RefreshEventType;
  // A mastery level-up announces itself only as growth.
  if (e.Type == Quest || e.Type == Guide || e.Type == PlayerGrowth) Refresh();
}

void UI_Guide::OnGameEvent(BattleEvent e) {
  // The boss challenge names no kind of battle, so it is the manager that is asked.
  e.BattleType = BattleManager::Instance().CurrentBattleType();
  // The event came by value, so the changed type stays within this handler. For None and Tool the
  // visibility is left as it is.
  if (e.BattleType != Enum_BattleType::None && e.BattleType != Enum_BattleType::Tool) ShowInStageFightOnly(*this, e);
}

void UI_Guide::OnCreate() {
  // Both pointers are set before the listeners are added, because Refresh uses them without a null
  // check.
  _guideData = &PlayerDataManager::GuideData();
  _questData = &PlayerDataManager::QuestData();
  GameEventRegister::AddGameEventListening<RefreshEvent>(*this);
  GameEventRegister::AddGameEventListening<BattleEvent>(*this);
  Localize::OnLanguageChange().Add(*this, [this] { Refresh(); });
  _tutorialOnClear->SetActive(false);
}

void UI_Guide::ShowGuide() {
  _currentGuideSpec = _guideData->CurrentGuide();
  // Only valid while a guide quest is left, which Refresh has checked before it calls this.
  const SpecGuideQuest& row = *_currentGuideSpec;
  const bool isClearable = _guideData->IsEnableClear();
  Localize::SetLocalizeText(*_txtQuestType, "UIQuest_Guide");
  // D2 pads the number to two digits: fieldID 7 gives the key Quest_Guide_07.
  Localize::SetLocalizeText(*_txtTitle, Format("Quest_Guide_{0:D2}", row.fieldID));
  ShowProgress(_guideData->GetProgress(), row.requireProgress, isClearable);
  _rewardSlot->Init(Reward(row.rewardType, row.rewardIndex, row.rewardCount));
  // The marker needs a claim that is ready and a highest stage below 3, so at stage 2 it still
  // shows and at stage 3 it no longer does.
  _tutorialOnClear->SetActive(isClearable &&
                              PlayerDataManager::StageData().HighestStageLevel < kFirstStageWithoutMarker);
}

void UI_Guide::ShowQuest() {
  std::tie(_questType, _questIndex) = _questData->GetCurrentShownQuest();
  const SpecQuest& row = QuestRow(_questType, _questIndex);
  const int progress = _questData->GetProgress(_questType, _questIndex);
  Localize::SetLocalizeText(*_txtQuestType, Format("UIQuest_{0}", _questType));
  Localize::SetLocalizeText(*_txtTitle, Format("Quest_{0}_{1:D2}", _questType, row.fieldID));
  ShowProgress(progress, row.requireProgress, _questData->IsEnableClear(_questType, _questIndex));

  // One claim of a loop quest pays for every time that it was done.
  const bool repeats = _questType == Enum_QuestType::Loop && row.requireProgress > 0;
  // Whole rounds only: progress 25 with 10 required pays 2 times. Progress 7 divides to 0 and is
  // raised to 1, so that an unfinished quest still shows the reward of one round. The check for a
  // requirement above 0 keeps this from dividing by zero.
  const double multiples = repeats ? std::max(1, progress / row.requireProgress) : 1;
  _rewardSlot->Init(Reward(row.rewardType, row.rewardIndex, row.rewardCount * multiples));
  _tutorialOnClear->SetActive(false);
}

void UI_Guide::ShowProgress(int progress, int required, bool isClearable) {
  _txtProgress->SetText(isClearable ? Localize::GetString("UI_Quest_Complete")
                                    : Format("({0}/{1})", progress, required));
  Localize::SetLocalizeFont(*_txtProgress);
  _sliderProgress->SetRange(0, static_cast<float>(required));
  _sliderProgress->SetValue(static_cast<float>(progress));
  // This object carries the tap for OnClickClaim, so a claim can be tapped only while the task is
  // clearable.
  _objOnClear->SetActive(isClearable);
}

}  // namespace raxen
