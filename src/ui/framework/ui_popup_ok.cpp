#include "ui/framework/ui_popup_ok.h"

#include "gamedata/spec/localize.h"
#include "ui/kit/kit.h"

namespace raxen {

void UI_Popup_OK::Open(std::string_view title, std::string_view desc, Action okAction, Action cancelAction) {
  m_Title->SetText(title);
  m_Description->SetText(desc);
  Localize::SetLocalizeFont(*m_Title);
  Localize::SetLocalizeFont(*m_Description);
  m_OKAction = std::move(okAction);
  m_CancelAction = std::move(cancelAction);
  _isAnswered = false;
  m_OKButton->Object().SetActive(true);
  m_CancelButton->Object().SetActive(m_CancelAction != nullptr);
  Open();
}

void UI_Popup_OK::OpenCurrencyNotEnough() {
  Open(Localize::GetString("UIPopup_Currency_Warning_Title"), Localize::GetString("UIPopup_Currency_Warning_Desc"));
}

// Both actions are cleared before the answer runs, and the dialog closes only when the answer asked no next question:
// clearing or closing after it would take away the question that it has just asked.
void UI_Popup_OK::Answer(Action action) {
  m_OKAction = nullptr;
  m_CancelAction = nullptr;
  _isAnswered = true;
  if (action) Guarded(action);
  if (_isAnswered) Close();
}

}  // namespace raxen
