#pragma once

#include <string_view>

#include "engine/core/signal.h"
#include "ui/framework/ui_base_popup.h"

namespace raxen {

/// The shared dialog: a title, a text, OK, and Cancel if there is an action for it. The back key runs neither action.
class UI_Popup_OK final : public UI_BasePopup<UI_Popup_OK> {
 public:
  void Layout(kit::Node root);

  /// The texts are already localized. For a Cancel that only closes, pass `[] {}`.
  void Open(std::string_view title, std::string_view desc, Action okAction = {}, Action cancelAction = {});
  using UI_BasePopup::Open;
  void OpenCurrencyNotEnough();
  void Refresh() override {}

  void OnClickOk() { Answer(m_OKAction); }
  void OnClickCancel() { Answer(m_CancelAction); }

 private:
  void Answer(Action action);

  Action m_OKAction;
  Action m_CancelAction;
  bool _isAnswered = false;
  Text* m_Title = nullptr;
  Text* m_Description = nullptr;
  Button* m_OKButton = nullptr;
  Button* m_CancelButton = nullptr;
};

}  // namespace raxen
