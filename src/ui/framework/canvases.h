#pragma once

#include "engine/scene/component.h"
#include "ui/kit/node_fwd.h"

namespace raxen {

class UI_Currency;

/// The canvas on which the screens open.
class Canvas_Popup final : public Component {
 private:
  void OnCreate() override;

  CanvasGroup* _canvasGroup = nullptr;
};

/// The gold and the gems in the top right corner.
class Canvas_TopRight final : public Component {
 public:
  void Layout(kit::Node root);

  UI_Currency* UICurrency = nullptr;

 private:
  void OnStart() override;
};

}  // namespace raxen
