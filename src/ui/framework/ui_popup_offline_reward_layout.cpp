/*
 * Builds the offline reward dialog, with the time away above the rewards. Its one button is bound
 * to a field because the guard timer switches it on and off.
 */
#include "ui/framework/ui_popup_offline_reward.h"
#include "ui/kit/kit.h"

namespace raxen {

void UI_Popup_OfflineReward::Layout(kit::Node root) {
  auto dialog = root.Dialog(kit::Size::Large);
  dialog.Title("UIPopup_Offline");
  dialog.Label(kit::Type::Body, "UIPopup_Offline_Desc").Tint(kit::kDim);
  auto time = dialog.Row().Align(anchor::kCenter);
  time.Icon("icons/time");
  time.Text(kit::Type::Title, FIELD(_txtOfflineTime)).Tint(kit::kTeal);
  dialog.ItemWell().Bind(FIELD(_contentTransform));
  dialog.ButtonRow().Primary(FIELD(_btnClose), "UI_OK", HANDLER(Close));
}

}  // namespace raxen
