/*
 * Switches a toggle on or off and keeps a group to at most one selection: switching one on first
 * switches off the one the group had selected, then updates the looks and raises the signals.
 */
#include "engine/widgets/toggle.h"

namespace raxen {

void Toggle::SetGroup(ToggleGroup* group) {
  if (_group) std::erase(_group->_toggles, this);
  _group = group;
  if (group == nullptr) return;
  // Asked before this one joins the list, or Selected() could find this very toggle and switch it
  // off.
  if (_isOn && group->Selected() != nullptr) Set(false, false);
  group->_toggles.push_back(this);
}

void Toggle::SetLooks(SceneObject* whileOn, SceneObject* whileOff) {
  _whileOn = whileOn;
  _whileOff = whileOff;
  ShowLook();
}

void Toggle::Operate(const PointerEvent& /*event*/) {
  if (!_isOn || !_group) SetIsOn(!_isOn);
}

void Toggle::Set(bool isOn, bool notify) {
  if (_isOn == isOn) return;
  Toggle* const previous = isOn && _group ? _group->Selected() : nullptr;
  _isOn = isOn;
  if (previous != nullptr) previous->Set(false, notify);
  if (_isOn != isOn) return;  // A listener of the previous one chose otherwise.
  ShowLook();
  OnLookChanged.Raise(isOn);
  if (notify) OnValueChanged.Raise(isOn);
}

void Toggle::ShowLook() {
  if (_whileOn) _whileOn->SetActive(_isOn);
  if (_whileOff) _whileOff->SetActive(!_isOn);
}

Toggle* ToggleGroup::Selected() const {
  for (const Handle<Toggle>& toggle : _toggles) {
    if (toggle && toggle->IsOn()) return toggle.Get();
  }
  return nullptr;
}

}  // namespace raxen
