/*
 * Passes each call from the battles on to the widget that shows it. The widget is looked up anew
 * every time, so no pointer outlives its scene. A call that finds none is dropped, not queued: a
 * bar created later does not learn of an earlier request.
 */
#include "ui/hud/battle_hud_adapter.h"

#include "ui/framework/ui_toasts.h"
#include "ui/hud/ui_boss_healthbar.h"
#include "ui/hud/ui_drop_item_panel.h"
#include "ui/hud/ui_stage_boss_gauge.h"

namespace raxen {

void BattleHudAdapter::ShowBossHealthbar(MonsterObject& owner) {
  if (auto* bar = UI_BossHealthbar::TryGetInstance()) bar->Show(owner);
}

void BattleHudAdapter::HideBossHealthbar() {
  if (auto* bar = UI_BossHealthbar::TryGetInstance()) bar->Hide();
}

void BattleHudAdapter::HideStageBossGauge() {
  if (auto* gauge = UI_StageBossGauge::TryGetInstance()) gauge->Hide();
}

void BattleHudAdapter::AddDropItemInfo(const Reward& reward) {
  if (auto* panel = UI_DropItemPanel::TryGetInstance()) panel->AddDropItemInfo(reward);
}

// The three alert calls share one banner, so success and failure act on the one entered here; the
// stage clear has its own.
void BattleHudAdapter::StageAlertEnter(const std::string& message) {
  if (auto* banner = UI_Toast_StageAlert::TryGetInstance()) banner->Enter(message);
}

void BattleHudAdapter::StageAlertSuccess() {
  if (auto* banner = UI_Toast_StageAlert::TryGetInstance()) banner->Success();
}

void BattleHudAdapter::StageAlertFail() {
  if (auto* banner = UI_Toast_StageAlert::TryGetInstance()) banner->Fail();
}

void BattleHudAdapter::OpenStageClear() {
  if (auto* banner = UI_Toast_StageClear::TryGetInstance()) banner->Open();
}

}  // namespace raxen
