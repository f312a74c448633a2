#pragma once

#include "engine/scene/component.h"
#include "ui/kit/node_fwd.h"

namespace raxen {

/// Plays the click for every click of its button, and whenever its toggle comes on.
class UI_TouchSound final : public Component {
 public:
  void OnClickButton();
  void OnValueChange(bool isOn);

 private:
  void OnStart() override;

  Button* _button = nullptr;
  Toggle* _toggle = nullptr;
};

}  // namespace raxen
