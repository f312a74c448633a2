#pragma once

#include "engine/scene/component.h"
#include "ui/kit/node_fwd.h"

namespace raxen {

/// Turns a held button into repeated clicks that come ever faster. The list around it does not scroll meanwhile.
class UI_ButtonTouching final : public Component {
 public:
  static constexpr float FIRST_SPEED = 0.15f;
  static constexpr float MIN_SPEED = 0.04f;
  static constexpr float ACC_TIME = 0.6f;
  static constexpr float ACC_ = 0.04f;

 private:
  void OnCreate() override;
  void OnDeactivate() override;
  void OnFrame() override;
  void SetDown(bool isDown);

  Button* _button = nullptr;
  ScrollView* _parentScroll = nullptr;
  float m_DownTimeSecond = 0.25f;
  float m_DownTimer = 0;
  float m_AccTimer = 0;
  bool m_IsDown = false;
};

}  // namespace raxen
