/*
 * Gives the simulator's fields their behaviour: SetFieldData stores a callback and fills in the
 * labels, and the click and Enter handlers then call it. A field without a callback is reported
 * once when it is set up, and ignores input afterwards.
 */
#include "devtools/simulator/simulator_fields.h"

#include "devtools/number_input.h"
#include "engine/platform/input.h"
#include "engine/widgets/input_field.h"
#include "ui/kit/kit.h"

namespace raxen {

namespace {

void ReportMissingAction(std::string_view fieldName) { Debug::LogErrorFormat("{0} callback is null", fieldName); }

}  // namespace

void UISimulatorStatField::SetFieldData(Enum_UpgradeStat stat) {
  _stat = stat;
  _txtName->SetText(EnumUtils::ToEnumString(stat));
}

void UISimulatorAddValueField::SetFieldData(std::string_view fieldName, std::function<void(double)> onApply) {
  _onApply = std::move(onApply);
  if (!_onApply) ReportMissingAction(fieldName);
  _txtName->SetText(fieldName);
  _inputValue->SetText("");
}

void UISimulatorAddValueField::OnClickApply() {
  // A blank input is ignored quietly, while text that is no number is logged by ReadTypedNumber.
  if (!_onApply || WithoutBlanks(_inputValue->GetText()).empty()) return;
  const std::optional<double> value = ReadTypedNumber<double>(_inputValue->GetText());
  // Zero and negative amounts are dropped without a message.
  if (value && *value > 0) _onApply(*value);
}

void UISimulatorAddValueField::OnEnterSend() {
  if (Input::IsKeyHeld(Key::Enter) || Input::WasKeyPressed(Key::Enter)) OnClickApply();
}

void UISimulatorToggleField::SetFieldData(std::string_view fieldName, std::function<void(bool)> onToggle,
                                          bool defaultState) {
  _onToggle = std::move(onToggle);
  if (!_onToggle) ReportMissingAction(fieldName);
  _txtName->SetText(fieldName);
  // Shows the starting state without calling the callback, which hears of clicks alone.
  SetState(defaultState);
}

void UISimulatorToggleField::OnClickToggle() {
  if (!_onToggle) return;
  // The state flips first, so the callback receives the new value.
  SetState(!_state);
  _onToggle(_state);
}

void UISimulatorToggleField::OnEnterSend() {
  if (Input::IsKeyHeld(Key::Enter)) OnClickToggle();
}

void UISimulatorToggleField::SetState(bool state) {
  _state = state;
  _txtState->SetText(Format("{0}", state));
}

}  // namespace raxen
