#include "ui/framework/ui_reward_popup.h"
#include "ui/kit/kit.h"

namespace raxen {

void UI_RewardPopup::Layout(kit::Node root) {
  root.Panel(kit::Shape::Rays, kit::kGold.WithAlpha(0.4f)).Sized(1500).Spins();
  // Narrow enough to leave the guide's card beside it, whose task a claim has just moved on.
  auto dialog = root.Dialog(kit::Size::Small);
  dialog.Title("UIPopup_Reward").Tint(kit::kGold);
  dialog.ItemWell().Bind(FIELD(_contentTransform));
  dialog.ButtonRow().Primary(FIELD(_btnOKButton), "UI_OK", HANDLER(OnClickOKButton));
}

}  // namespace raxen
