#include "ui/hud/ui_health_gauge.h"

#include "battle/battles/battle_manager.h"
#include "battle/characters/player_object.h"
#include "engine/platform/time.h"
#include "ui/kit/kit.h"

namespace raxen {

void UI_HealthGauge::SetGaugeValue(double value) {
  _highlightStart = _imgGauge->GetFloat(Image::kFillLevel);
  _imgGauge->SetFloat(Image::kFillLevel, static_cast<float>(value));
  _highlightTimer = 0;
  _isHighlighting = true;
}

void UI_HealthGauge::OnStart() { _playerObject = BattleManager::Instance().PlayerObject(); }

void UI_HealthGauge::OnFrame() {
  if (_playerObject->CurrentHealth() == _lastHealth) return;
  _lastHealth = _playerObject->CurrentHealth();
  SetGaugeValue(_playerObject->HealthPercent());
}

void UI_HealthGauge::OnLateFrame() {
  if (!_isHighlighting) return;
  const float t = Clamp01((_highlightTimer - HighlightFixTime) / HighlightLerpTime);
  _imgHighlightGauge->SetFloat(Image::kFillLevel, Lerp(_highlightStart, _imgGauge->GetFloat(Image::kFillLevel), t));
  _imgHighlightGauge->SetFloat(Image::kBrightness, Lerp(HighlightBright, HighlightFinalBright, t));
  _highlightTimer += Time::Delta();
  // The drain ends with a step that lands on the new level itself: one that stopped short, at whatever the frame rate
  // left, would keep a sliver of the old level lit until the next change.
  _isHighlighting = t < 1;
}

}  // namespace raxen
