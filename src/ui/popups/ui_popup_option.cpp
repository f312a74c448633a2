/*
 * Shows and changes the player's options. Each pair of toggles mirrors an option: a Set method
 * copies the option into its pair, and a Toggle method changes the option through Flip, which then
 * refreshes the popup. The options themselves are the only record of what is chosen; the toggles
 * just display it.
 */
#include "ui/popups/ui_popup_option.h"

#include "engine/engine.h"
#include "gamedata/save/option_manager.h"
#include "gamedata/spec/localize.h"
#include "online/net/ef_login.h"
#include "ui/framework/ui_popup_ok.h"
#include "ui/kit/kit.h"

namespace raxen {

namespace {

const Option& Settings() { return OptionManager::Instance().Option(); }

// Sets both without notifying, so that showing a value does not count as a choice by the player.
// Exactly one of the two is on afterwards.
void ShowPair(Toggle& on, Toggle& off, bool isOn) {
  on.SetIsOnWithoutNotify(isOn);
  off.SetIsOnWithoutNotify(!isOn);
}

}  // namespace

void UI_Popup_Option::Refresh() {
  SetBGMToggle();
  SetSFXToggle();
  SetSleepModeToggle();
  SetQualityToggle();
  SetShakingToggle();
}

void UI_Popup_Option::SetBGMToggle() { ShowPair(*_bgmOn, *_bgmOff, Settings().BGM); }
void UI_Popup_Option::SetSFXToggle() { ShowPair(*_sfxOn, *_sfxOff, Settings().SFX); }
void UI_Popup_Option::SetSleepModeToggle() { ShowPair(*_sleepOn, *_sleepOff, Settings().AutoSleep); }
void UI_Popup_Option::SetQualityToggle() { ShowPair(*_vfxOn, *_vfxOff, Settings().LowQuality); }
void UI_Popup_Option::SetShakingToggle() { ShowPair(*_shakeOn, *_shakeOff, Settings().UseShake); }
void UI_Popup_Option::SetEffectToggle() { ShowPair(*_vfxOn, *_vfxOff, Settings().VFX); }

void UI_Popup_Option::ToggleBGM() { Flip(&OptionManager::ToggleBGMOption); }
void UI_Popup_Option::ToggleSFX() { Flip(&OptionManager::ToggleSFXOption); }
void UI_Popup_Option::ToggleSleep() { Flip(&OptionManager::ToggleSleepOption); }
void UI_Popup_Option::ToggleQuality() { Flip(&OptionManager::ToggleQualityOption); }
void UI_Popup_Option::ToggleShake() { Flip(&OptionManager::ToggleShakeOption); }
void UI_Popup_Option::ToggleVFX() { Flip(&OptionManager::ToggleVFXOption); }

void UI_Popup_Option::OnClickQuit() {
  // Nothing quits here: Engine::RequestQuit is handed to the popup as a callback.
  UI_Popup_OK::Instance().Open(Localize::GetString("UIPopup_Exit"), Localize::GetString("UIPopup_Exit_Desc"),
                               Engine::RequestQuit, [] {});
}

void UI_Popup_Option::OnStart() {
  // Without login data the text stays empty, as it was laid out.
  if (const auto& login = EFLogin::LoginData()) _txtUID->SetText(Format("UID : {0}", login->UID));
}

void UI_Popup_Option::Flip(void (OptionManager::*toggle)()) {
  (OptionManager::Instance().*toggle)();
  // Reads the options again, so it has to come after the toggle.
  Refresh();
}

}  // namespace raxen
