/*
 * Keeps a value clamped to a range and mirrors it in two optional widgets, the fill and the
 * handle. Each change of value goes through Set, which clamps it, updates the widgets and then
 * raises the signal, so listeners find them current. Pointer positions become fractions of the
 * width of the handle's parent and reach Set through SetValue.
 */
#include "engine/widgets/slider.h"

#include <algorithm>

#include "engine/widgets/image.h"

namespace raxen {

void Slider::OnAttach() {
  Control::OnAttach();
  Transform().SetCatchesTouches(false);
}

void Slider::SetRange(float min, float max) {
  _min = min;
  _max = std::max(min, max);
  Set(_value, true);
}

float Slider::Fraction() const { return _max > _min ? (_value - _min) / (_max - _min) : 0; }

void Slider::SetFill(Image* fill) {
  _fill = fill;
  if (fill != nullptr && fill->GetFillMode() == FillMode::None) fill->SetFillMode(FillMode::Bar);
  Show();
}

void Slider::SetHandle(RectTransform* handle) {
  _handle = handle;
  Transform().SetCatchesTouches(handle != nullptr);
  if (handle != nullptr) handle->SetCatchesTouches(true);
  Show();
}

void Slider::OnPress(const PointerEvent& event) {
  Control::OnPress(event);
  if (!_handle || !IsInteractable()) return;
  const bool jumps = _jumpsToPress && !_handle->CanvasRect().Contains(event.position);
  // The offset keeps the handle from leaping to the pointer: with the handle at 0.5 and the press
  // at 0.53 the grip is -0.03, and a drag to 0.63 gives 0.6.
  _grip = jumps ? 0 : Fraction() - FractionAt(event.position);
  if (jumps) OnDrag(event);
}

bool Slider::WantsDrag(Vec2 /*direction*/) const { return _handle && IsInteractable(); }

void Slider::OnDrag(const PointerEvent& event) {
  if (!_handle || !IsInteractable()) return;
  const float fraction = FractionAt(event.position) + _grip;
  SetValue(fraction >= 1 ? _max : Lerp(_min, _max, fraction));
}

float Slider::FractionAt(Vec2 canvasPoint) const {
  const RectTransform& track = *_handle->Parent();
  const Rect rect = track.LocalRect();
  return rect.Width() > 0 ? (track.LocalToCanvas().Inverse().Apply(canvasPoint).x - rect.min.x) / rect.Width() : 0;
}

void Slider::Set(float value, bool notify) {
  // NaN fails the comparison and becomes the minimum.
  value = value > _min ? std::min(value, _max) : _min;
  const bool changed = std::exchange(_value, value) != value;
  Show();
  if (changed && notify) OnValueChanged.Raise(value);
}

void Slider::Show() {
  if (_fill) _fill->SetFillAmount(Fraction());
  if (_handle) _handle->SetAnchors({Fraction(), _handle->AnchorMin().y}, {Fraction(), _handle->AnchorMax().y});
}

}  // namespace raxen
