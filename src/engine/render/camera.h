#pragma once

#include "engine/scene/component.h"

namespace raxen {

/// The orthographic view of the world, centred on its object. While no camera is active and enabled, the world is not
/// drawn and only the overlay is.
class Camera final : public Component {
 public:
  explicit Camera(float size = 5.4f) : _size(size) {}

  /// The camera that was last switched on and still is, or null.
  static Camera* Current();

  /// Half the height of the view, in world units. The width follows from the screen's shape.
  float Size() const { return _size; }
  void SetSize(float size) { _size = size; }

  /// What the screen shows, shaking aside.
  Rect View() const;

  /// Between the world and pixels from the screen's lower left corner.
  Vec2 ScreenToWorld(Vec2 pixels) const;
  Vec2 WorldToScreen(Vec2 point) const;

  Color background = Color::Rgb(0x1b1226);

  /// How far a shake has thrown the picture off. The object itself stays in place.
  Vec2 shakeOffset;
  float shakeDegrees = 0;

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  float _size;
};

}  // namespace raxen
