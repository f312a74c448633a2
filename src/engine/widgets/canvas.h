#pragma once

#include "engine/render/tintable.h"
#include "engine/widgets/rect_transform.h"

namespace raxen {

/// The root of a tree of widgets drawn over the world, in tree order. It covers the screen, scaled so that 1920 x 1080
/// always fits; the spare width or height goes to the anchors. Canvases are drawn by rising sort order, and touched the
/// other way round.
///
/// A canvas below another one is placed like any widget, but is drawn at its own sort order and is not clipped, and
/// its touches do not bubble out of it. A Renderer in the tree (particles, a skeleton) is drawn in its turn at its
/// widget's pivot, one world unit to a canvas unit, so one made for the world wants a scale of 100.
class Canvas final : public Widget {
 public:
  static constexpr Vec2 kReferenceSize{1920, 1080};

  explicit Canvas(int sortOrder = 0) : _sortOrder(sortOrder) {}

  int SortOrder() const { return _sortOrder; }
  void SetSortOrder(int order);

  /// Screen pixels to a canvas unit.
  static float Scale();

  /// The screen in canvas space, whose origin is its middle.
  static Rect Bounds();

  static Vec2 FromScreen(Vec2 pixels);
  static Vec2 ToScreen(Vec2 point);

  /// Where the main camera shows a point of the world, and back.
  static Vec2 FromWorld(Vec3 position);
  static Vec3 ToWorld(Vec2 point);

 private:
  friend class WidgetTree;
  class Painter;

  /// The canvases that are shown, from back to front.
  static std::vector<const Canvas*> Shown();

  void OnAttach() override;

  int _sortOrder;
  Renderer* _painter = nullptr;
};

/// Settings for a widget and everything below it. Nested groups multiply.
class CanvasGroup final : public Widget, public Tintable {
 public:
  float Alpha() const { return _tint.a; }
  void SetAlpha(float alpha) { _tint.a = Clamp01(alpha); }

  /// Multiplies every colour; its alpha is Alpha().
  Color Tint() const override { return _tint; }
  void SetTint(Color tint) override { _tint = tint; }

  bool IsGrey() const { return _isGrey; }
  void SetGrey(bool isGrey) { _isGrey = isGrey; }

  /// While off, the controls below still catch touches but do not act on them.
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable);

  /// While off, touches pass through everything below.
  bool BlocksTouches() const { return _blocksTouches; }
  void SetBlocksTouches(bool blocks) { _blocksTouches = blocks; }

 private:
  Color _tint;
  bool _isGrey = false;
  bool _interactable = true;
  bool _blocksTouches = true;
};

/// Cuts the widget and everything below it to the upright bounds of its rectangle, for drawing and for touches.
class Clip final : public Widget {};

/// Lets a component narrow down where its object catches touches.
class HitFilter {
 public:
  virtual bool Catches(Vec2 canvasPoint) const = 0;

 protected:
  ~HitFilter() = default;
};

/// Makes its object catch every touch but those inside another widget's rectangle: an overlay with a hole.
class TouchHole final : public Widget, public HitFilter {
 public:
  /// With no hole, or a hidden one, the overlay is whole.
  void SetHole(const RectTransform* hole) { _hole = hole; }

  bool Catches(Vec2 canvasPoint) const override;

 private:
  Handle<const RectTransform> _hole;
};

}  // namespace raxen
