/*
 * Subscribes at start to the Button and the Toggle of its own object, either of which may be
 * absent. A toggle going off stays silent; one coming on shares the button's click.
 */
#include "ui/framework/ui_touch_sound.h"

#include "engine/widgets/button.h"
#include "engine/widgets/toggle.h"
#include "framework/sound_manager.h"

namespace raxen {

void UI_TouchSound::OnClickButton() { SoundManager::Instance().PlayButtonClickSound(); }

void UI_TouchSound::OnValueChange(bool isOn) {
  if (isOn) OnClickButton();
}

void UI_TouchSound::OnStart() {
  _button = GetComponent<Button>();
  _toggle = GetComponent<Toggle>();
  if (_button != nullptr) _button->OnClick.Add([this] { OnClickButton(); });
  if (_toggle != nullptr) _toggle->OnValueChanged.Add([this](bool isOn) { OnValueChange(isOn); });
}

}  // namespace raxen
