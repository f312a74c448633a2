/*
 * Starts the flow that matches the kind of the current quest, draws its steps through UI_Tutorial
 * and UI_Highlighter, and ends it once the quest can be claimed. One flow at most runs at a time,
 * held in _currentFlow. Refresh events either end it or renew its balloon's text. OnCreate has to
 * fill the flow table and _guideData before a guide can start.
 */
#include "ui/guide/guide_manager.h"

#include <utility>

#include "gamedata/progression/equipment_data.h"
#include "gamedata/save/guide_data.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/spec/localize.h"
#include "gamedata/spec/spec_rows.h"
#include "ui/framework/ui_toasts.h"
#include "ui/guide/guide_flow.h"
#include "ui/guide/ui_highlighter.h"
#include "ui/guide/ui_tutorial.h"

namespace raxen {

void GuideManager::TryStartGuide(bool isAutoClear) {
  StopGuide();
  const SpecGuideQuest* guide = _guideData->CurrentGuide();
  if (guide == nullptr || !guide->isForce) return;

  // This may complete the quest, so it comes before the claim check, which then starts no flow.
  OfferBetterEquipment();
  const auto flow = _guideFlowDict.find(guide->type);
  if (!_guideData->IsEnableClear() && flow != _guideFlowDict.end()) {
    _currentFlow = flow->second;
    _isGuideProgressing = true;
    _currentFlow->StartGuideFlow(isAutoClear);
  }
  RefreshEvent::Trigger(Enum_RefreshEventType::Guide);
}

void GuideManager::StopGuide() {
  HideOverlay();
  // _currentFlow is cleared first, so that a call back into StopGuide from FinishGuideFlow would
  // find no flow to finish again.
  if (GuideFlow* flow = std::exchange(_currentFlow, nullptr)) flow->FinishGuideFlow();
  _isGuideProgressing = false;
}

void GuideManager::SetGuideStep(const GuideStep& step, int stepIndex) {
  UI_Tutorial& tutorial = UI_Tutorial::Instance();
  tutorial.ShowArrow();
  tutorial.ShowBalloon();
  tutorial.SetSkipButton(true);
  tutorial.SetGuide(step, _guideData->CurrentGuideIndex, stepIndex);
  // The text's key is built from the indices that SetGuide stores, so this must follow it: quest 4
  // at step 1 reads Guide_4_1.
  RefreshTutorialBalloon();

  UI_Highlighter& highlighter = UI_Highlighter::Instance();
  step.WaitForClear ? highlighter.Hide()
                    : highlighter.SetMask((step.HighlightRect ? step.HighlightRect : step.Target).Get());
}

void GuideManager::NextStep() {
  if (_currentFlow != nullptr) _currentFlow->TryNextStep();
}

void GuideManager::TryAutoClear() {
  if (_currentFlow == nullptr) return;
  StopGuide();
  if (_guideData->IsEnableClear()) UI_Toast_Message::Instance().Open(Localize::GetString("UIToast_GuideClear"));
}

bool GuideManager::IsClear(Enum_GuideType type) const { return _guideData->IsClear(type); }

void GuideManager::RefreshTutorialBalloon() { UI_Tutorial::Instance().SetDescription(); }

void GuideManager::HideOverlay() {
  if (UI_Tutorial* tutorial = UI_Tutorial::TryGetInstance()) tutorial->Hide();
  if (UI_Highlighter* highlighter = UI_Highlighter::TryGetInstance()) highlighter->Hide();
}

void GuideManager::OnGameEvent(RefreshEvent e) {
  using enum Enum_RefreshEventType;
  // New equipment matters even with no flow running, so it is handled before the check below.
  if (e.Type == Equipment) OfferBetterEquipment();
  // A mastery level-up announces itself only as growth.
  if (!_isGuideProgressing || (e.Type != Guide && e.Type != PlayerGrowth && e.Type != Language)) return;
  _guideData->IsEnableClear() ? TryAutoClear() : RefreshTutorialBalloon();
}

void GuideManager::OnCreate() {
  SingletonBehaviour::OnCreate();
  _guideData = &PlayerDataManager::GuideData();
  // The flows must already be children here, since later ones are not picked up. Of two of one
  // kind the first is kept.
  for (GuideFlow* flow : Object().GetComponentsInChildren<GuideFlow>()) {
    _guideFlowDict.try_emplace(flow->GuideType, flow);
    flow->Object().SetActive(false);
  }
  GameEventRegister::AddGameEventListening<RefreshEvent>(*this);
  Port<BattleGuidePort>::WireTo(*this);
}

void GuideManager::OnStart() {
  if (_guideData->IntroWatched) TryStartGuide(false);
}

void GuideManager::OfferBetterEquipment() {
  constexpr auto kKind = Enum_GuideType::Guide_Equipment_Recommend_main;
  const SpecGuideQuest* guide = _guideData->CurrentGuide();
  if (guide == nullptr || guide->type != kKind || _guideData->IsEnableClear()) return;

  bool isOffered = false;
  for (const Enum_EquipmentType type : kEquipmentTypes) {
    // With |= the search runs for each type in the list, even after one has turned up a better
    // item.
    isOffered |= PlayerDataManager::EquipmentData().FindBetterEquipment(type);
  }
  if (!isOffered) _guideData->ProgressGuide(kKind, guide->requireProgress);
}

}  // namespace raxen
