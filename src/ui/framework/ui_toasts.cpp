/*
 * Opens the toasts: the timed ones call Show, which resets the timer and the alpha, and set their
 * text, effects or animation trigger. An Open during the display therefore starts the time again,
 * except for the power toast, which waits and shows one more round from OnTimeUp. The rune result
 * has no timer and runs on two tweens instead.
 */
#include "ui/framework/ui_toasts.h"

#include <cmath>

#include "engine/particles/particle_effect.h"
#include "engine/tween/animator.h"
#include "framework/number_text.h"
#include "framework/sound_manager.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/spec/localize.h"
#include "ui/kit/kit.h"

namespace raxen {

void UI_Toast_Message::Open(std::string_view message) {
  Show();
  _txtMessage->Object().SetActive(true);
  _txtMessage->SetText(message);
  Localize::SetLocalizeFont(*_txtMessage);
}

// While the toast is up, only the latest key is kept: two calls during one display give one more
// round, named after the second.
void UI_Toast_PlayerPower::Open(std::string_view key) {
  if (!ActiveInHierarchy()) return Refresh(key);
  _cachedKey = key;
  _isCached = true;
}

void UI_Toast_PlayerPower::Refresh(std::string_view key) {
  Show();
  _isCached = false;
  Localize::SetLocalizeText(*_txtUpgradeFrom, key);

  PlayerDataContainer& player = PlayerDataManager::PlayerDataContainer();
  // The change is measured against the power cached at the last refresh: 100 shown, then 120 and
  // 150 while it is up, gives +50 in the next round. CachePlayerPower comes last, or the
  // difference would be lost.
  const double power = player.GetPlayerPower();
  const double change = power - player.LastPlayerPower;
  // The Korean number text would log a fraction of a point as an error.
  const double size = std::abs(change) < 1 ? 0 : std::abs(change);
  _txtPlayerPower->SetText(DoubleExtension::ToUnitString(power) +
                           (change > 0 ? " <color=#00FF20><size=28>(+" : " <color=#B90E0A><size=28>(-") +
                           DoubleExtension::ToUnitString(size) + ")</size></color>");
  player.CachePlayerPower();
}

void UI_Toast_PlayerPower::OnTimeUp() { _isCached ? Refresh(_cachedKey) : SafeSetActive(false); }

void UI_Toast_Levelup::Open() {
  Show();
  _particle1->Play();
  _particle2->Play();
  SoundManager::Instance().PlaySound("raxen_sfx_levelup");
}

void UI_Toast_Levelup::OnGameEvent(RefreshEvent e) {
  if (e.Type == Enum_RefreshEventType::LevelUp) Open();
}

void UI_Toast_Levelup::OnCreate() {
  UI_TimedToast::OnCreate();
  GameEventRegister::AddGameEventListening<RefreshEvent>(*this);
}

void UI_Toast_StageAlert::Enter(std::string_view message) {
  Open(*_txtEnter, StartTrigger);
  _txtEnter->SetText(message);
  Localize::SetLocalizeFont(*_txtEnter);
}

void UI_Toast_StageAlert::Success() { Open(*_txtSuccess, SuccessTrigger); }

void UI_Toast_StageAlert::Fail() { Open(*_textfail, FailTrigger); }

void UI_Toast_StageAlert::Open(Text& text, std::string_view trigger) {
  for (Text* each : {_txtEnter, _txtSuccess, _textfail}) each->Object().SetActive(each == &text);
  Show();
  _animator->SetTrigger(trigger);
}

void UI_Toast_StageClear::Open() {
  Show();
  _particle1->Play();
  _particle2->Play();
}

void UI_Toast_RuneResult::OnCreate() {
  SingletonBehaviour::OnCreate();
  // Taken once, before a tween has moved the box; Open puts the box back here, so a word cut short
  // does not start higher the next time.
  _defaultPos = _toastBox->AnchoredPosition();
  SafeSetActive(false);
}

void UI_Toast_RuneResult::Open(bool isSuccess) {
  _txtSuccess->Object().SetActive(isSuccess);
  _textfail->Object().SetActive(!isSuccess);
  SafeSetActive(true);

  _fade.Kill();
  _canvasGroup->SetAlpha(1);
  _fade = Tween::Fade(*_canvasGroup, 0, 1).SetEase(Ease::OutQuart);
  _rise.Kill();
  _toastBox->SetAnchoredPosition(_defaultPos);
  _rise = Tween::AnchoredMoveY(*_toastBox, _defaultPos.y + 50, 1).SetEase(Ease::OutQuint);
}

}  // namespace raxen
