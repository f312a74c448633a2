#include "ui/hud/ui_battle_remain_time.h"

#include "battle/battles/battle_manager.h"
#include "battle/battles/wave_battle.h"
#include "ui/kit/kit.h"

namespace raxen {

void UI_BattleRemainTime::Refresh() {
  _currentBattle = BattleManager::Instance().CurrentBattle();
  const auto* stage = dynamic_cast<const WaveBattle*>(_currentBattle);
  if (stage != nullptr && !stage->IsBossChallenge()) _currentBattle = nullptr;
  // The intro's time limit only stands for having none.
  if (BattleManager::Instance().CurrentBattleType() == Enum_BattleType::Intro) _currentBattle = nullptr;
  _remainTimeSlider->Object().SetActive(false);
}

void UI_BattleRemainTime::OnGameEvent(BattleEvent e) {
  if (e.Type == Enum_BattleEventType::BattleInit) Refresh();
}

void UI_BattleRemainTime::OnStart() {
  GameEventRegister::AddGameEventListening<BattleEvent>(*this);
  Refresh();
}

void UI_BattleRemainTime::OnFrame() {
  if (_currentBattle == nullptr) return;
  // Also while the fight waits, as for the boss's entrance: the clock stands still then, in full view.
  const float limit = _currentBattle->CurrentBattleLimitTime();
  const bool isShown = limit > 0 && _currentBattle->IsCurrentBattle();
  _remainTimeSlider->Object().SetActive(isShown);
  if (!isShown) return;
  _remainTimeSlider->SetValue(_currentBattle->CurrentBattleRemainTime() / limit);
  _seconds.Show(*_remainTimeText, _currentBattle->CurrentBattleRemainTime());
}

}  // namespace raxen
