#pragma once

#include <vector>

#include "engine/widgets/control.h"

namespace raxen {

class ToggleGroup;

/// A control that a tap switches on and off.
class Toggle : public Control {
 public:
  bool IsOn() const { return _isOn; }
  void SetIsOn(bool isOn) { Set(isOn, true); }
  void SetIsOnWithoutNotify(bool isOn) { Set(isOn, false); }

  void SetGroup(ToggleGroup* group);

  /// Objects that are shown only while it is on, and only while it is off. Either may be null.
  void SetLooks(SceneObject* whileOn, SceneObject* whileOff = nullptr);

  Signal<bool> OnValueChanged;

  /// For its look: raised on every change, also one made without notice.
  Signal<bool> OnLookChanged;

 private:
  void Operate(const PointerEvent& event) override;
  void Set(bool isOn, bool notify);
  void ShowLook();

  bool _isOn = false;
  Handle<ToggleGroup> _group;
  Handle<SceneObject> _whileOn;
  Handle<SceneObject> _whileOff;
};

/// Toggles of which at most one is on, hidden ones included. The one that goes off is told first. A tap leaves the one
/// that is on as it is; code can still switch it off.
class ToggleGroup final : public Component {
 public:
  /// The toggle that is on, or null.
  Toggle* Selected() const;

 private:
  friend class Toggle;

  std::vector<Handle<Toggle>> _toggles;
};

}  // namespace raxen
