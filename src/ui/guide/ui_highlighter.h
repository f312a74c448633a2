#pragma once

#include "engine/widgets/rect_transform.h"
#include "framework/singleton_behaviour.h"
#include "ui/kit/node_fwd.h"

namespace raxen {

/// Darkens the screen around one widget, and keeps up with it as it moves or grows. It catches no touches.
class UI_Highlighter final : public SingletonBehaviour<UI_Highlighter> {
 public:
  void Layout(kit::Node root);
  void SetMask(const RectTransform* target);
  void Hide();

 private:
  void OnCreate() override;
  void OnLateFrame() override { Follow(); }
  void Follow();

  RectTransform* _rectMask = nullptr;
  Image* _imgMask = nullptr;
  Handle<const RectTransform> _target;
};

}  // namespace raxen
