#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/component.h"
#include "gamedata/progression/gold_growth_data.h"
#include "ui/kit/node_fwd.h"

namespace raxen {

/// One gold-growth stat. Its buttons wait for a simulation to act on.
class UISimulatorStatField final : public Component {
 public:
  void Layout(kit::Node root);

  void SetFieldData(Enum_UpgradeStat stat);
  void OnClickUp() {}
  void OnClickDown() {}

 private:
  Text* _txtName = nullptr;
  InputField* _inputValue = nullptr;
  Button* _btnUp = nullptr;
  Button* _btnDown = nullptr;
  Enum_UpgradeStat _stat{};
};

/// Passes a typed amount above zero to an action.
class UISimulatorAddValueField final : public Component {
 public:
  void Layout(kit::Node root);

  /// Without an action it complains, and its button does nothing.
  void SetFieldData(std::string_view fieldName, std::function<void(double)> onApply);
  void OnClickApply();

  /// Applies if Enter is down.
  void OnEnterSend();

 private:
  Text* _txtName = nullptr;
  InputField* _inputValue = nullptr;
  Button* _btnApply = nullptr;
  std::function<void(double)> _onApply;
};

/// Passes a truth value to an action each time it is flipped.
class UISimulatorToggleField final : public Component {
 public:
  void Layout(kit::Node root);

  /// Without an action it complains, and its button does nothing.
  void SetFieldData(std::string_view fieldName, std::function<void(bool)> onToggle, bool defaultState);
  void OnClickToggle();

  /// Flips if Enter is down.
  void OnEnterSend();

 private:
  void SetState(bool state);

  Text* _txtName = nullptr;
  Text* _txtState = nullptr;
  Button* _btnToggle = nullptr;
  std::function<void(bool)> _onToggle;
  bool _state = false;
};

}  // namespace raxen
