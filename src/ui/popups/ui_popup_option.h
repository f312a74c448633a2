#pragma once

#include "ui/framework/ui_base_popup.h"

namespace raxen {

class OptionManager;

/// The player's settings, each as an On and an Off button, with his user id and the way out of the game.
class UI_Popup_Option final : public UI_BasePopup<UI_Popup_Option> {
 public:
  void Layout(kit::Node root);
  void Refresh() override;

  void SetBGMToggle();
  void SetSFXToggle();
  void SetSleepModeToggle();
  void SetQualityToggle();
  void SetShakingToggle();
  /// Shows the effects setting on the quality's pair. Refresh does not.
  void SetEffectToggle();

  void ToggleBGM();
  void ToggleSFX();
  void ToggleSleep();
  void ToggleQuality();
  void ToggleShake();
  void ToggleVFX();
  void OnClickQuit();

 private:
  void OnStart() override;
  void Flip(void (OptionManager::*toggle)());

  Text* _txtUID = nullptr;
  Toggle* _bgmOn = nullptr;
  Toggle* _bgmOff = nullptr;
  Toggle* _sfxOn = nullptr;
  Toggle* _sfxOff = nullptr;
  Toggle* _sleepOn = nullptr;
  Toggle* _sleepOff = nullptr;
  Toggle* _vfxOn = nullptr;
  Toggle* _vfxOff = nullptr;
  Toggle* _shakeOn = nullptr;
  Toggle* _shakeOff = nullptr;
};

}  // namespace raxen
