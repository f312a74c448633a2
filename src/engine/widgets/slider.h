#pragma once

#include "engine/widgets/control.h"

namespace raxen {

class Image;

/// A value in a range, from left to right. With a handle the player can drag it; without one it is a gauge, and
/// touches pass through.
class Slider : public Control, public DragHandler {
 public:
  float Value() const { return _value; }
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }

  /// From 0 to 1 at first.
  float MinValue() const { return _min; }
  float MaxValue() const { return _max; }
  void SetRange(float min, float max);

  /// The value as a fraction of the range.
  float Fraction() const;

  /// The image whose fill amount follows the value. It becomes a bar unless it has a fill mode.
  void SetFill(Image* fill);

  /// The widget that travels the width of its parent.
  void SetHandle(RectTransform* handle);

  /// Whether a press moves the handle under the pointer, as at first; if not, only a drag moves it.
  void SetJumpsToPress(bool jumps) { _jumpsToPress = jumps; }

  Signal<float> OnValueChanged;

 protected:
  void OnAttach() override;

 private:
  void OnPress(const PointerEvent& event) override;
  bool WantsDrag(Vec2 direction) const override;
  void OnDrag(const PointerEvent& event) override;

  float FractionAt(Vec2 canvasPoint) const;
  void Set(float value, bool notify);
  void Show();

  float _value = 0;
  float _min = 0;
  float _max = 1;
  /// From the pointer to the handle while it is held, as a fraction of the range.
  float _grip = 0;
  bool _jumpsToPress = true;
  Handle<Image> _fill;
  Handle<RectTransform> _handle;
};

}  // namespace raxen
