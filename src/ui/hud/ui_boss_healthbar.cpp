/*
 * Runs the boss's health bar from Show until Hide, or until the boss is dead or gone. Show binds
 * the boss and OnLateFrame follows his health, while the toggle and the exit button write the auto
 * challenge flag in BattleManager.
 */
#include "ui/hud/ui_boss_healthbar.h"

#include "battle/battles/battle_manager.h"
#include "battle/characters/monster_object.h"
#include "battle/presentation/healthbar.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/save/stage_data.h"
#include "gamedata/spec/localize.h"
#include "ui/hud/battle_bar.h"
#include "ui/kit/kit.h"

namespace raxen {

namespace {

/// The first bosses are challenged by hand.
constexpr int kStagesBeforeAutoChallenge = 3;

}  // namespace

void UI_BossHealthbar::Show(MonsterObject& owner) {
  // Has to be set before the bar is activated, as OnLateFrame hides a bar without an owner.
  _owner = &owner;
  _healthbar->InitOwner(owner);
  ShowBattleTitle(*_txtStageTitle);
  _txtBossName->SetText("");
  Localize::SetLocalizeFont(*_txtBossName);
  SafeSetActive(true);

  const BattleManager& battles = BattleManager::Instance();
  const bool offersAuto = battles.CurrentBattleType() == Enum_BattleType::Stage &&
                          owner.MonsterType == Enum_MonsterType::StageBossMonster &&
                          PlayerDataManager::StageData().HighestStageLevel >= kStagesBeforeAutoChallenge;
  _toggleAutoChallenge->Object().SetActive(offersAuto);
  // The flag lives in BattleManager and can change while the bar is hidden, so the toggle is
  // brought in line at each Show.
  if (offersAuto) _toggleAutoChallenge->SetIsOn(battles.IsAutoBossChallenge);
}

void UI_BossHealthbar::Hide() {
  _owner = nullptr;
  SafeSetActive(false);
}

void UI_BossHealthbar::OnToggleAutoChallenge(bool isOn) { BattleManager::Instance().IsAutoBossChallenge = isOn; }

void UI_BossHealthbar::OnClickExitButton() {
  AskToGiveUp([] { BattleManager::Instance().IsAutoBossChallenge = false; });
}

void UI_BossHealthbar::OnLateFrame() {
  // Stops before UpdateHealth once the handle is empty.
  if (!_owner || _owner->IsDeath()) return SafeSetActive(false);
  _healthbar->UpdateHealth();
}

}  // namespace raxen
