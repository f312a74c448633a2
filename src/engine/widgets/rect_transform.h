#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace raxen {

class Canvas;
class CanvasGroup;
class Clip;
class Drawable;
class HitFilter;
class Layout;
class Renderer;

/// Points of a rectangle as fractions of its size. They serve as anchors, pivots and alignments.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace anchor

/// Room left along the four sides of a rectangle.
struct Edges {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  static constexpr Edges All(float each) { return {each, each, each, each}; }
  static constexpr Edges Sides(float x, float y) { return {x, y, x, y}; }

  constexpr Vec2 Total() const { return {left + right, top + bottom}; }
  constexpr Rect Inset(const Rect& rect) const { return {rect.min + Vec2{left, bottom}, rect.max - Vec2{right, top}}; }
};

/// The rectangle of a widget, in canvas units with y up. Its anchors pick a part of the parent's rectangle (or a point
/// of it), Size() is added to that part, and the pivot sits AnchoredPosition() away from the matching point of it. The
/// scene object's scale and rotation act about the pivot, and its local position is one more offset.
///
/// Under a Layout the anchors give way to the layout, and the anchored position moves the widget from its place there.
///
/// Nothing is laid out until something is drawn, hit-tested or measured, and then it is laid out afresh, so an answer
/// is never stale, not even on a hidden object.
class RectTransform final : public Component {
 public:
  static constexpr float kUnbounded = std::numeric_limits<float>::infinity();

  /// The rectangle of `object`, which gets one if it has none.
  static RectTransform& Of(SceneObject& object) { return object.GetOrAddComponent<RectTransform>(); }

  /// Makes a child object with a rectangle of its own.
  RectTransform& CreateChild(std::string name) { return Of(Object().CreateChild(std::move(name))); }

  Vec2 AnchorMin() const { return _anchorMin; }
  Vec2 AnchorMax() const { return _anchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return _pivot; }
  void SetPivot(Vec2 pivot) { _pivot = pivot; }
  Vec2 AnchoredPosition() const { return _anchoredPosition; }
  void SetAnchoredPosition(Vec2 position) { _anchoredPosition = position; }
  Vec2 Size() const { return _size; }
  void SetSize(Vec2 size) { _size = size; }

  /// Puts both the anchors and the pivot on `point`.
  RectTransform& Pin(Vec2 point, Vec2 position, Vec2 size);

  /// Covers the parent, less `margins`.
  RectTransform& Fill(Edges margins = {});

  // Sizes that follow from something else.

  /// Takes the width or height from the content: the object's Layout, else its text, else its picture.
  void SetFitsContent(bool width, bool height);
  bool FitsWidth() const { return _fitsWidth; }
  bool FitsHeight() const { return _fitsHeight; }

  /// Bounds a size taken from the content. A text that reaches the largest width wraps.
  void SetFitLimits(Vec2 min, Vec2 max = {kUnbounded, kUnbounded});

  /// Above 0, the widget's length along a row or column is this share of the room that its other children leave.
  float Flex() const { return _flex; }
  void SetFlex(float share) { _flex = share; }

  /// Keeps to its anchors under a Layout, and takes no room in it: a background, a badge.
  bool IgnoresLayout() const { return _ignoresLayout; }
  void SetIgnoresLayout(bool ignores) { _ignoresLayout = ignores; }

  // The outcome. Canvas space has its origin in the middle of the screen; on a WorldCanvas it is the world.

  /// The rectangle around the pivot, before scale and rotation.
  Rect LocalRect() const;
  Vec2 LaidOutSize() const { return LocalRect().Size(); }
  Affine LocalToCanvas() const;
  Rect CanvasRect() const;
  Rect ScreenRect() const;

  /// Where the pivot is. Setting it changes the anchored position.
  Vec2 CanvasPosition() const { return LocalToCanvas().origin; }
  void SetCanvasPosition(Vec2 position);

  /// Where the pivot is, seen from the parent's.
  Vec2 PositionInParent() const;

  /// The nearest ancestor with a rectangle, or null.
  RectTransform* Parent() const;

  // Touches.

  /// Whether a touch inside the rectangle stops here. Unless set, it does on an object with a pointer handler and
  /// passes through all others, so a panel or a backdrop has to ask for it.
  bool CatchesTouches() const;
  void SetCatchesTouches(bool catches) { _catchesTouches = catches; }

  /// Widens the area that catches touches on every side.
  void SetTouchMargin(float margin) { _touchMargin = margin; }

  /// Further names by which scripts find the widget, beside its object's: those of its field and of its handlers.
  void AddName(std::string name);
  bool HasName(std::string_view name) const;
  std::span<const std::string> Names() const { return _names; }

 private:
  friend class Layout;
  friend class WidgetTree;

  /// The object's components that matter to layout, drawing and hit tests.
  struct Roles {
    size_t scanned = 0;
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    Clip* clip = nullptr;
    HitFilter* filter = nullptr;
    Layout* layout = nullptr;
    std::vector<Drawable*> drawables;
    std::vector<Renderer*> renderers;
    bool drawsItself = false;
    bool handlesPointer = false;
  };

  /// A measurement that holds for the rest of one pass.
  struct Measured {
    uint64_t pass = 0;
    float forWidth = 0;
    float value = 0;
  };

  static void BeginPass();

  const Roles& GetRoles() const;
  Layout* ActiveLayout() const;
  std::span<RectTransform* const> ShownChildren() const;
  void CollectShown(const SceneObject& object) const;

  float WantedWidth() const;
  float WantedHeight(float width) const;

  /// Brings this rectangle up to date, and before it those of its ancestors.
  void Resolve() const;
  void PlaceAsRoot() const;
  void PlaceChildren() const;
  void PlaceByAnchors(const RectTransform& parent) const;
  void Place(const RectTransform& parent, const Rect& slot) const;

  Vec2 _anchorMin = anchor::kCenter;
  Vec2 _anchorMax = anchor::kCenter;
  Vec2 _pivot = anchor::kCenter;
  Vec2 _anchoredPosition;
  Vec2 _size{100, 100};
  Vec2 _fitMin;
  Vec2 _fitMax{kUnbounded, kUnbounded};
  float _flex = 0;
  float _touchMargin = 0;
  bool _fitsWidth = false;
  bool _fitsHeight = false;
  bool _ignoresLayout = false;
  std::optional<bool> _catchesTouches;
  std::vector<std::string> _names;

  mutable Roles _roles;
  mutable std::vector<RectTransform*> _shownChildren;
  mutable uint64_t _treeVersion = 0;
  mutable Measured _wantedWidth;
  mutable Measured _wantedHeight;
  mutable Rect _rect;
  mutable Vec2 _inParent;
  mutable Affine _toCanvas;
};

/// A component that lives in a rectangle. Its object gets a RectTransform if it has none.
class Widget : public Component {
 public:
  RectTransform& Transform() const { return *_transform; }

 protected:
  void OnAttach() override { _transform = &RectTransform::Of(Object()); }

 private:
  RectTransform* _transform = nullptr;
};

}  // namespace raxen
