/*
 * Covers the running battle with a screen that saves power, and closes it when the slider reaches
 * its end. Open and Close are a pair: the camera and frame rate that one changes, the other sets
 * back. OnActivate and OnDeactivate do the same for the screen cover.
 */
#include "ui/popups/ui_popup_sleep.h"

#include "battle/battles/battle.h"
#include "battle/battles/battle_manager.h"
#include "battle/presentation/battle_camera.h"
#include "engine/core/per_run.h"
#include "engine/platform/time.h"
#include "engine/render/camera.h"
#include "engine/render/screen_cover.h"
#include "engine/widgets/canvas.h"
#include "gamedata/save/option_manager.h"
#include "gamedata/spec/localize.h"
#include "ui/kit/kit.h"

namespace raxen {

constexpr int kSleepFrameRate = 10;

void UI_Popup_Sleep::Open() {
  UI_BasePopup::Open();
  BattleCamera::Instance().Camera().SetEnabled(false);
  // The slide that closed the screen may have left the value at 1.
  _sliderClose->SetValue(0);
  Time::SetTargetFrameRate(kSleepFrameRate);
}

void UI_Popup_Sleep::Close() {
  UI_BasePopup::Close();
  BattleCamera::Instance().Camera().SetEnabled(true);
  // The rate comes from the options, not from a value kept by Open.
  OptionManager::Instance().ApplyQualityFrameRate();
}

void UI_Popup_Sleep::Refresh() {
  const Battle* battle = BattleManager::Instance().CurrentBattle();
  // With no battle running, the title is cleared.
  _txtCurStage->SetText(battle != nullptr ? battle->GetBattleTitle() : "");
  Localize::SetLocalizeFont(*_txtCurStage);
}

void UI_Popup_Sleep::OnValueChange(float value) {
  if (value >= 1) Close();
}

// Letting go before the end sends the knob back, so waking takes one full slide.
void UI_Popup_Sleep::OnPointerUp() { _sliderClose->SetValue(0); }

void UI_Popup_Sleep::OnGameEvent(BattleEvent e) {
  if (e.Type == Enum_BattleEventType::BattleStart) Refresh();
}

void UI_Popup_Sleep::OnCreate() {
  UI_BasePopup::OnCreate();
  GameEventRegister::AddGameEventListening<BattleEvent>(*this);
}

void UI_Popup_Sleep::OnActivate() {
  // Needs a parent that has a Canvas, whose sort order the cover takes over.
  PerRun<ScreenCover>().order = Object().Parent()->GetComponent<Canvas>()->SortOrder();
}

void UI_Popup_Sleep::OnDeactivate() { PerRun<ScreenCover>() = {}; }

bool SleepAdapter::IsSleepShown() {
  const auto* sleep = UI_Popup_Sleep::TryGetInstance();
  return sleep != nullptr && sleep->IsActiveAndEnabled();
}

void SleepAdapter::OpenSleep() {
  // Does nothing while there is no popup instance.
  if (auto* sleep = UI_Popup_Sleep::TryGetInstance()) sleep->Open();
}

}  // namespace raxen
