/*
 * Builds the shared small dialog; Open later sets both texts and hides Cancel when it has no
 * action.
 */
#include "ui/framework/ui_popup_ok.h"
#include "ui/kit/kit.h"

namespace raxen {

void UI_Popup_OK::Layout(kit::Node root) {
  auto dialog = root.Dialog(kit::Size::Small);
  dialog.Title(FIELD(m_Title));
  dialog.Body(FIELD(m_Description));
  auto buttons = dialog.ButtonRow();
  buttons.Secondary(FIELD(m_CancelButton), "UI_Cancel", HANDLER(OnClickCancel));
  buttons.Primary(FIELD(m_OKButton), "UI_OK", HANDLER(OnClickOk));
}

}  // namespace raxen
