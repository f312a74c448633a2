/*
 * Drives the orb that charges for Raxen mode. Raxen and Guide events lead to Refresh, which reads
 * the ability and sets the level, the effects and the auto toggle. During the mode OnLateFrame
 * overwrites the level with the time that is left. A tap or the toggle only passes the wish on, to
 * the player or to the options.
 */
#include "ui/hud/ui_raxen_gauge.h"

#include "battle/battles/battle_manager.h"
#include "battle/characters/player_object.h"
#include "battle/characters/raxen_ability.h"
#include "engine/particles/particle_effect.h"
#include "framework/sound_manager.h"
#include "gamedata/save/guide_data.h"
#include "gamedata/save/option_manager.h"
#include "gamedata/save/player_data_manager.h"
#include "ui/kit/kit.h"

namespace raxen {

void UI_RaxenGauge::Refresh() {
  SetRaxenGauge(_raxenAbility->CurrentGauge() / RaxenAbility::MaxGauge());

  const bool isReady = _raxenAbility->IsEnableRaxenMode();
  // The effect still holds the state of the last refresh, so this must come before SetActive. The
  // sound plays once as the gauge becomes ready and not on each refresh after that.
  if (isReady && !_raxenReady->Object().ActiveSelf()) SoundManager::Instance().PlaySound("raxen_sfx_raxen_ready");
  _raxenReady->Object().SetActive(isReady);
  _imgForRaxenGuide->SetActive(isReady);
  _raxenActiveBG->Object().SetActive(_raxenAbility->IsRaxenMode());
  _raxenActiveEye->Object().SetActive(_raxenAbility->IsRaxenMode());
  _toggleAutoRaxen->Object().SetActive(PlayerDataManager::GuideData().IntroWatched);
}

void UI_RaxenGauge::SetRaxenGauge(float value) { _raxenGaugeImage->SetFloat(Image::kFillLevel, value); }

void UI_RaxenGauge::OnClickButton() {
  // The orb can be tapped at any level, so readiness is checked here.
  if (_raxenAbility->IsEnableRaxenMode()) _playerObject->SetRaxenState(true);
}

void UI_RaxenGauge::OnToggleAutoRaxen(bool isOn) { OptionManager::Instance().ToggleAutoRaxenMode(isOn); }

void UI_RaxenGauge::OnGameEvent(RefreshEvent e) {
  if (e.Type == Enum_RefreshEventType::Raxen || e.Type == Enum_RefreshEventType::Guide) Refresh();
}

void UI_RaxenGauge::OnStart() {
  GameEventRegister::AddGameEventListening<RefreshEvent>(*this);
  _playerObject = BattleManager::Instance().PlayerObject();
  // Refresh and OnLateFrame use the ability unchecked, so it is fetched before the first Refresh
  // below.
  _raxenAbility = _playerObject->GetAbility<RaxenAbility>();
  _toggleAutoRaxen->SetIsOn(OptionManager::Instance().Option().AutoRaxen);
  Refresh();
}

// Late, so that no refresh of this frame leaves its own reading in the orb.
void UI_RaxenGauge::OnLateFrame() {
  // With 2.5 left of a Duration of 10 the orb is filled to 0.25.
  if (_raxenAbility->IsRaxenMode()) SetRaxenGauge(_raxenAbility->CurrentRemainTime() / _raxenAbility->Duration);
}

}  // namespace raxen
