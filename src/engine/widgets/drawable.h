#pragma once

#include "engine/render/tintable.h"
#include "engine/widgets/rect_transform.h"

namespace raxen {

class Batch;

/// What a drawable needs to draw itself.
struct DrawContext {
  Batch& batch;
  /// From the widget's own space, whose origin is its pivot, to the batch's.
  Affine transform;
  /// The widget's rectangle in its own space.
  Rect rect;
  /// The drawable's colour times the tints of the groups above it.
  Color color;
  /// Those tints alone.
  Color groupTint;
};

/// A widget that shows something. The drawables of one object are drawn in the order they were added, then its
/// children; one that is switched off is skipped.
class Drawable : public Widget, public Tintable {
 public:
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  float Alpha() const { return _color.a; }
  void SetAlpha(float alpha) { _color.a = alpha; }

  bool IsGrey() const { return _isGrey; }
  void SetGrey(bool isGrey) { _isGrey = isGrey; }

  /// The batch's material is set up already, and need not be put back.
  virtual void Draw(const DrawContext& context) = 0;

  /// The size that a rectangle which fits its content takes from this. The last drawable of an object decides.
  virtual float ContentWidth() const { return 0; }
  virtual float ContentHeight(float /*width*/) const { return 0; }

 private:
  Color Tint() const override { return _color; }
  void SetTint(Color tint) override { _color = tint; }

  Color _color;
  bool _isGrey = false;
};

}  // namespace raxen
