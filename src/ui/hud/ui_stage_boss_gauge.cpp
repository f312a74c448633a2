/*
 * Keeps the stage fight's kill gauge, boss button and title in step with the battle. Creation
 * looks up the wave battle and subscribes to events. From then on the start of a battle redraws
 * title and gauge, a monster's death the gauge alone, and a change of language the title alone.
 */
#include "ui/hud/ui_stage_boss_gauge.h"

#include <algorithm>

#include "battle/battles/battle_manager.h"
#include "battle/battles/wave_battle.h"
#include "gamedata/save/guide_data.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/save/stage_data.h"
#include "gamedata/spec/localize.h"
#include "ui/kit/kit.h"

namespace raxen {

namespace {

constexpr int kMostKillsShown = 100;

}  // namespace

void UI_StageBossGauge::Refresh() {
  const bool isShown = BattleManager::Instance().CurrentBattleType() == Enum_BattleType::Stage &&
                       _waveBattle != nullptr && !_waveBattle->IsBossTime();
  SafeSetActive(isShown);
  if (!isShown) return;

  const int kills = _waveBattle->MonsterkillCount;
  const int required = _waveBattle->MiniBossSpawnRequireKillCount;
  // The button shows only while the stage being fought is the highest on record, not on a lower
  // one.
  _bossChallengeButton->Object().SetActive(PlayerDataManager::StageData().HighestStageLevel == _waveBattle->Level());
  _bossGaugeSlider->SetRange(0, static_cast<float>(required));
  // Bar and text have different limits. With 50 required, 70 kills fill the bar at 50 and read "70
  // / 50", and 130 kills read "100 / 50".
  _bossGaugeSlider->SetValue(static_cast<float>(std::min(kills, required)));
  _bossGaugeAmountText->SetText(Format("{0} / {1}", std::min(kills, kMostKillsShown), required));
}

void UI_StageBossGauge::OnClickChallengeButton() {
  _waveBattle->TryBossChallenge();
  PlayerDataManager::GuideData().ProgressGuide(Enum_GuideType::Guide_Battle_BossChallenge, 1);
  _tutorialOnClear->SetActive(false);
}

void UI_StageBossGauge::OnGameEvent(BattleEvent e) {
  if (e.Type != Enum_BattleEventType::BattleInit) return;
  ShowTitle();
  Refresh();
}

// The stage battle was made first, so it has counted the kill and called the mini-boss by now.
void UI_StageBossGauge::OnGameEvent(MonsterEvent e) {
  if (e.Type == Enum_MonsterEventType::Death) Refresh();
}

void UI_StageBossGauge::OnCreate() {
  SingletonBehaviour::OnCreate();
  _waveBattle = BattleManager::Instance().GetBattle<WaveBattle>();
  GameEventRegister::AddGameEventListening<BattleEvent>(*this);
  GameEventRegister::AddGameEventListening<MonsterEvent>(*this);
  Localize::OnLanguageChange().Add(*this, [this] { ShowTitle(); });
  // Layout leaves the marker showing, so it is put out here until ShowTutorialChallengeButton asks
  // for it.
  _tutorialOnClear->SetActive(false);
}

void UI_StageBossGauge::ShowTitle() {
  txtTitleStage->SetText(_waveBattle != nullptr ? _waveBattle->GetBattleTitle() : "");
  Localize::SetLocalizeFont(*txtTitleStage);
}

void UI_BattleTitle::OnGameEvent(RefreshEvent e) {
  if (e.Type == Enum_RefreshEventType::Battle) Refresh();
}

}  // namespace raxen
