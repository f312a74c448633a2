/*
 * Lays out the options dialog: a title and close button, a row for each setting, and a footer with
 * the user id and the exit button. AddSetting gives both tabs of a row the same flip, so a choice
 * changes the option, and the popup's Refresh then lights the right tab.
 */
#include "ui/kit/kit.h"
#include "ui/popups/ui_popup_option.h"

namespace raxen {

namespace {

void AddSetting(kit::Node list, std::string_view icon, std::string_view key, kit::Field<Toggle> on,
                kit::Field<Toggle> off, const kit::Handler<>& flip) {
  auto row = list.Panel(kit::Shape::Card).Height(112).AsRow(kit::kTightGap).Padding(kit::kWideGap, 0);
  row.Icon(icon);
  row.Box().Grow().Padding(kit::kGap, 0).Label(kit::Type::Body, key).Align(anchor::kLeft);
  const auto addChoice = [&](kit::Field<Toggle> field, std::string_view label) {
    // The tab gets an empty handler, so the flip's name is put on it here and the listener below
    // makes the call.
    auto& toggle = *row.Tab(field, label, {}).Width(150).Named(flip.name).Object().GetComponent<Toggle>();
    // Choosing what is chosen already must not flip the setting.
    toggle.OnClick.Add([&toggle, call = flip.call] {
      // With music on, a tap on On finds IsOn true and does nothing, while a tap on Off finds it
      // false and flips. This works because a tap does not switch a tab by itself.
      if (!toggle.IsOn()) call();
    });
  };
  addChoice(on, "UIOption_On");
  addChoice(off, "UIOption_Off");
}

}  // namespace

void UI_Popup_Option::Layout(kit::Node root) {
  auto dialog = root.Dialog(kit::Size::Medium);
  dialog.Title("UIOption");
  dialog.CloseButton(HANDLER(Close));

  auto list = dialog.Column(kit::kTightGap);
  AddSetting(list, "icons/music", "UIOption_Music", FIELD(_bgmOn), FIELD(_bgmOff), HANDLER(ToggleBGM));
  AddSetting(list, "icons/sound", "UIOption_Sound", FIELD(_sfxOn), FIELD(_sfxOff), HANDLER(ToggleSFX));
  AddSetting(list, "icons/sleep", "UIOption_Sleep", FIELD(_sleepOn), FIELD(_sleepOff), HANDLER(ToggleSleep));
  AddSetting(list, "icons/option", "UIOption_LowQuality", FIELD(_vfxOn), FIELD(_vfxOff), HANDLER(ToggleQuality));
  AddSetting(list, "stats/CriticalDamage", "UIOption_Shake", FIELD(_shakeOn), FIELD(_shakeOff), HANDLER(ToggleShake));

  auto footer = dialog.Row().Padding(kit::kTightGap, 0);
  footer.Text(kit::Type::Caption, FIELD(_txtUID)).Grow().Align(anchor::kLeft).Tint(kit::kDim);
  footer.Button(kit::Tone::Blood, {}, "UIPopup_Exit", HANDLER(OnClickQuit));
}

}  // namespace raxen
