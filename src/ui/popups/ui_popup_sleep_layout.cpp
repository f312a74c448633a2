/*
 * Stacks the sleep screen in one centred column on a dark background that blocks touches. The
 * slider's own settings come last, because _sliderClose is null until root.Slider has filled the
 * field.
 */
#include "ui/kit/kit.h"
#include "ui/popups/ui_popup_sleep.h"

namespace raxen {

void UI_Popup_Sleep::Layout(kit::Node root) {
  root.Backed(kit::Shape::Plain, kit::kNight).Blocks().AsColumn(kit::kWideGap).Align(anchor::kCenter);
  root.Icon("icons/sleep", 200).Tint(kit::kDim);
  root.Label(kit::Type::Caption, "UISleep").Tint(kit::kDim);
  root.Text(kit::Type::Title, FIELD(_txtCurStage));
  root.Box().Height(100);
  root.Slider(FIELD(_sliderClose), HANDLER(OnValueChange), kit::kRim).Width(720);
  root.Label(kit::Type::Caption, "UISleep_Wake").Tint(kit::kDim);

  _sliderClose->SetJumpsToPress(false);
  _sliderClose->OnPointerUp.Add([this] { OnPointerUp(); });
}

}  // namespace raxen
