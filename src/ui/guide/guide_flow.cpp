/*
 * Leads the player through a list of steps, each pointing at a widget. FindGuideTarget compares
 * the current step with what is on the screen and moves the index forward when the next target has
 * appeared, or back when the current one has gone. SetGuideStep then resolves the target, listens
 * to its button or toggle and hands the step to GuideManager. While IsPossible says no,
 * ShowWhyHeld shows a held step instead. The old listeners are removed before a new step is set,
 * so one target at most is listened to.
 */
#include "ui/guide/guide_flow.h"

#include <algorithm>
#include <utility>

#include "engine/core/numeric.h"
#include "framework/debug.h"
#include "framework/inhouse/enum_utils.h"
#include "framework/refresh_event.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/save/stage_data.h"
#include "ui/framework/popup_stack.h"
#include "ui/guide/guide_manager.h"
#include "ui/guide/ui_tutorial.h"
#include "ui/hud/ui_stage_boss_gauge.h"
#include "ui/kit/kit.h"

namespace raxen {

namespace {

constexpr int kLastStageWithBossMarker = 3;

}  // namespace

void GuideFlow::StartGuideFlow(bool /*isAutoClear*/) {
  Object().SetActive(true);
  _currentStepIndex = 0;
  _heldStepShown = -1;
  SetGuideStep();
}

void GuideFlow::SetGuideStep() {
  if (!HasIndex(Steps, _currentStepIndex)) return;
  RemoveTargetListeners();
  GuideStep& step = Steps[_currentStepIndex];
  step.Target = ShownTarget(_currentStepIndex);
  if (step.Target) {
    _btnTarget = step.Target->GetComponent<Button>();
    _toggleTarget = step.Target->GetComponent<Toggle>();
    // A target inside a list may be out of view, so the list is scrolled to it.
    if (auto* list = step.Target->Object().GetComponentInParent<ScrollView>()) list->ScrollTo(*step.Target);
  }
  if (!step.WaitForClear && step.EnableTouch) {
    if (_btnTarget) _btnTarget->OnClick.Add(*this, [this] { OnClickTarget(); });
    if (_toggleTarget) _toggleTarget->OnValueChanged.Add(*this, [this](bool isOn) { OnToggleTarget(isOn); });
  }

  GuideManager::Instance().SetGuideStep(step, _currentStepIndex);
  if (GuideType == Enum_GuideType::Guide_StageClear &&
      PlayerDataManager::StageData().HighestStageLevel <= kLastStageWithBossMarker) {
    UI_StageBossGauge::Instance().ShowTutorialChallengeButton();
  }
}

void GuideFlow::FindGuideTarget() {
  // An empty list would give std::clamp an upper bound of -1, below its lower bound of 0, which is
  // undefined behavior.
  if (Steps.empty()) return;
  if (IsPossible && !IsPossible()) return ShowWhyHeld();
  // The overlay still tells why the task was held: it is led from the start again.
  if (std::exchange(_heldStepShown, -1) >= 0) return SetGuideStep();
  _currentStepIndex = std::clamp(_currentStepIndex, 0, CountOf(Steps) - 1);
  // With steps 0, 1 and 2 and the index at 0, the target of 1 showing up moves on to 1, even while
  // that of 0 is still visible.
  if (ShownTarget(_currentStepIndex + 1) != nullptr) {
    ++_currentStepIndex;
    return SetGuideStep();
  }

  const bool isArrowShown = UI_Tutorial::Instance().TutorialArrow->ActiveInHierarchy();
  const RectTransform* target = ShownTarget(_currentStepIndex);
  // Step 0 has no step to fall back to, so the overlay is only hidden; the index stays, and the
  // step is set again once its target is back and no popup is open.
  if (_currentStepIndex == 0 && (target == nullptr || PopupStack::Count() > 0)) {
    if (isArrowShown) GuideManager::HideOverlay();
  } else if (target == nullptr) {
    --_currentStepIndex;
    SetGuideStep();
  } else if (!isArrowShown || target != Steps[_currentStepIndex].Target.Get()) {
    SetGuideStep();
  }
}

bool GuideFlow::TryNextStep() {
  RemoveTargetListeners();
  // For three steps the index ends at 3, out of range; SetGuideStep then does nothing and
  // FindGuideTarget clamps it back to 2.
  if (!HasIndex(Steps, ++_currentStepIndex)) {
    GuideManager::Instance().TryAutoClear();
    return false;
  }
  SetGuideStep();
  return true;
}

void GuideFlow::FinishGuideFlow() {
  RemoveTargetListeners();
  Object().SetActive(false);
}

void GuideFlow::OnClickTarget() { RefreshEvent::Trigger(Enum_RefreshEventType::Guide); }

void GuideFlow::OnToggleTarget(bool isOn) {
  if (isOn) OnClickTarget();
}

bool GuideFlow::WaitingForClear() const {
  return HasIndex(Steps, _currentStepIndex) && Steps[_currentStepIndex].WaitForClear;
}

void GuideFlow::FindLastActiveTarget() {
  // Takes the first marked step, or step 0 without one; it only sets the index and shows nothing.
  const auto start = std::ranges::find_if(Steps, &GuideStep::StartPointOnAutoClear);
  _currentStepIndex = start == Steps.end() ? 0 : static_cast<int>(start - Steps.begin());
}

void GuideFlow::SetEnum() { GuideType = EnumUtils::TryParse<Enum_GuideType>(Object().Name()).value_or(GuideType); }

void GuideFlow::FindNone() const {
  for (const GuideStep& step : Steps) {
    if (!step.FindTarget) Debug::LogError(Object().Name());
  }
}

RectTransform* GuideFlow::ShownTarget(int stepIndex) const {
  // While the task is held, each target counts as not shown.
  if (!HasIndex(Steps, stepIndex) || !Steps[stepIndex].FindTarget || (IsPossible && !IsPossible())) return nullptr;
  RectTransform* target = Steps[stepIndex].FindTarget();
  return target != nullptr && target->Object().ActiveInHierarchy() ? target : nullptr;
}

void GuideFlow::ShowWhyHeld() {
  const int held = WhyHeld ? WhyHeld() : -1;
  // Once told, he is left free: the balloon goes by itself when it has been read.
  if (held >= 0 && held == _heldStepShown) return;
  RectTransform* target = HasIndex(HeldSteps, held) ? HeldSteps[held].FindTarget() : nullptr;
  if (target == nullptr || !target->Object().ActiveInHierarchy()) {
    if (UI_Tutorial::Instance().TutorialArrow->ActiveInHierarchy()) GuideManager::HideOverlay();
    return;
  }
  RemoveTargetListeners();
  _currentStepIndex = 0;
  _heldStepShown = held;
  GuideStep& step = HeldSteps[held];
  step.Target = target;
  // Held steps are numbered after the normal ones: with 3 steps, held reason 1 goes out as 4 and
  // cannot be taken for a normal step.
  GuideManager::Instance().SetGuideStep(step, CountOf(Steps) + held);
}

void GuideFlow::RemoveTargetListeners() {
  if (_btnTarget) _btnTarget->OnClick.RemoveAllOf(*this);
  if (_toggleTarget) _toggleTarget->OnValueChanged.RemoveAllOf(*this);
  _btnTarget = nullptr;
  _toggleTarget = nullptr;
}

}  // namespace raxen
