/*
 * Works out where a widget lies from its anchors, its content and its parent's layout. Nothing is
 * pushed down when a property changes: a question such as LocalRect begins a pass, and Resolve
 * places the ancestors from the root downwards and then the widget, leaving the results in _rect,
 * _inParent and _toCanvas. Sizes that follow content are measured through the layout or a drawable
 * and remembered for the pass. Code that reads the placed fields directly must therefore have
 * resolved them first.
 */
#include "engine/widgets/rect_transform.h"

#include <algorithm>

#include "engine/core/per_run.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/drawable.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/pointer.h"
#include "engine/widgets/world_canvas.h"

namespace raxen {
namespace {

/// Each drawing, hit test or question is a pass, during which no widget changes and none is measured twice.
struct LayoutPass {
  uint64_t number = 1;
};

template <class T>
void Recognise(Component* component, T*& role) {
  // The first component of a kind wins; later ones are passed over.
  if (role == nullptr) role = dynamic_cast<T*>(component);
}

}  // namespace

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  _anchorMin = min;
  _anchorMax = max;
}

// Ties a point of the widget to the same point of its parent. With the top right corner and a
// position of (-10, -10), that corner sits 10 units inside the parent's on both axes.
RectTransform& RectTransform::Pin(Vec2 point, Vec2 position, Vec2 size) {
  _anchorMin = _anchorMax = _pivot = point;
  _anchoredPosition = position;
  _size = size;
  return *this;
}

RectTransform& RectTransform::Fill(Edges margins) {
  SetAnchors(anchor::kBottomLeft, anchor::kTopRight);
  // With the anchors apart, the size is added to the span between them, so margins make it
  // negative. In a parent 200 wide, margins of 10 left and 20 right give -30 and a width of 170.
  // The position below depends on the pivot of the moment; a pivot of 0.5 gives 10 - 15 = -5.
  _size = -margins.Total();
  _anchoredPosition = Vec2{margins.left, margins.bottom} + _size * _pivot;
  return *this;
}

void RectTransform::SetFitsContent(bool width, bool height) {
  _fitsWidth = width;
  _fitsHeight = height;
}

void RectTransform::SetFitLimits(Vec2 min, Vec2 max) {
  _fitMin = min;
  // The upper limit is raised to the lower one where they cross, because std::clamp requires them
  // in order.
  _fitMax = {std::max(min.x, max.x), std::max(min.y, max.y)};
}

Rect RectTransform::LocalRect() const {
  BeginPass();
  Resolve();
  return _rect;
}

Affine RectTransform::LocalToCanvas() const {
  BeginPass();
  Resolve();
  return _toCanvas;
}

Rect RectTransform::CanvasRect() const {
  // This call also refreshes _toCanvas, so it has to come before the next line.
  const Rect local = LocalRect();
  return _toCanvas.Bounds(local);
}

Rect RectTransform::ScreenRect() const {
  const Rect rect = CanvasRect();
  return {Canvas::ToScreen(rect.min), Canvas::ToScreen(rect.max)};
}

void RectTransform::SetCanvasPosition(Vec2 position) {
  const Vec2 move = position - CanvasPosition();
  const RectTransform* parent = Parent();
  // The move is turned into the parent's axes as a direction, without the parent's origin. Under a
  // parent scaled by 2, a move of 10 on the canvas adds 5.
  _anchoredPosition += parent != nullptr ? parent->_toCanvas.Inverse().ApplyToDirection(move) : move;
}

Vec2 RectTransform::PositionInParent() const {
  BeginPass();
  Resolve();
  return _inParent;
}

RectTransform* RectTransform::Parent() const {
  const SceneObject* parent = Object().Parent();
  return parent != nullptr ? parent->GetComponentInParent<RectTransform>() : nullptr;
}

bool RectTransform::CatchesTouches() const {
  const Roles& roles = GetRoles();
  // An explicit setting wins. Without one, a widget catches touches if it has a pointer handler or
  // a filter.
  return _catchesTouches.value_or(roles.handlesPointer || roles.filter != nullptr);
}

void RectTransform::AddName(std::string name) {
  if (std::ranges::count(_names, name) == 0) _names.push_back(std::move(name));
}

bool RectTransform::HasName(std::string_view name) const {
  return Object().Name() == name || std::ranges::count(_names, name) > 0;
}

void RectTransform::BeginPass() { ++PerRun<LayoutPass>().number; }

const RectTransform::Roles& RectTransform::GetRoles() const {
  // Components are only ever added, so each is looked at once.
  for (const auto components = Object().Components(); _roles.scanned < components.size(); ++_roles.scanned) {
    Component* component = components[_roles.scanned].get();
    Recognise(component, _roles.canvas);
    Recognise(component, _roles.group);
    Recognise(component, _roles.clip);
    Recognise(component, _roles.filter);
    Recognise(component, _roles.layout);
    if (auto* drawable = dynamic_cast<Drawable*>(component)) _roles.drawables.push_back(drawable);
    if (auto* renderer = dynamic_cast<Renderer*>(component)) {
      // A renderer that draws its descendants marks the widget and stays out of the list of
      // renderers.
      _roles.drawsItself |= renderer->DrawsDescendants();
      if (!renderer->DrawsDescendants()) _roles.renderers.push_back(renderer);
    }
    _roles.handlesPointer |= dynamic_cast<PressHandler*>(component) || dynamic_cast<DragHandler*>(component) ||
                             dynamic_cast<WheelHandler*>(component);
  }
  return _roles;
}

Layout* RectTransform::ActiveLayout() const {
  Layout* layout = GetRoles().layout;
  return layout != nullptr && layout->Enabled() ? layout : nullptr;
}

std::span<RectTransform* const> RectTransform::ShownChildren() const {
  // The list is rebuilt only when the version of the scene tree has moved on, so its order and
  // contents rest on that number.
  if (const uint64_t version = World::TreeVersion(); _treeVersion != version) {
    _treeVersion = version;
    _shownChildren.clear();
    CollectShown(Object());
  }
  return _shownChildren;
}

void RectTransform::CollectShown(const SceneObject& object) const {
  for (const SceneObject* child : object.Children()) {
    if (!child->ActiveSelf()) continue;
    if (auto* rect = child->GetComponent<RectTransform>()) {
      _shownChildren.push_back(rect);
    } else {
      // An object without a rectangle is looked through, and its children join the list in its
      // place. This mirrors Parent, which skips such objects on the way up.
      CollectShown(*child);
    }
  }
}

float RectTransform::WantedWidth() const {
  if (!_fitsWidth) return std::max(_size.x, 0.0f);
  if (const uint64_t pass = PerRun<LayoutPass>().number; _wantedWidth.pass != pass) {
    float width = 0;
    // ActiveLayout also brings _roles up to date, which the branch for drawables below relies on.
    // With several drawables, the last one sets the size.
    if (const Layout* layout = ActiveLayout()) {
      width = layout->MeasureWidth(layout->CollectItems()) + layout->Padding().Total().x;
    } else if (!_roles.drawables.empty()) {
      width = _roles.drawables.back()->ContentWidth();
    }
    _wantedWidth = {pass, 0, std::clamp(width, _fitMin.x, _fitMax.x)};
  }
  return _wantedWidth.value;
}

float RectTransform::WantedHeight(float width) const {
  if (!_fitsHeight) return std::max(_size.y, 0.0f);
  const uint64_t pass = PerRun<LayoutPass>().number;
  // The width is part of the key, since a height measured for one width says nothing about
  // another. One result is kept, so alternating widths measure anew.
  if (_wantedHeight.pass != pass || _wantedHeight.forWidth != width) {
    float height = 0;
    if (const Layout* layout = ActiveLayout()) {
      const Vec2 padding = layout->Padding().Total();
      height = layout->MeasureHeight(layout->CollectItems(), width - padding.x) + padding.y;
    } else if (!_roles.drawables.empty()) {
      height = _roles.drawables.back()->ContentHeight(width);
    }
    _wantedHeight = {pass, width, std::clamp(height, _fitMin.y, _fitMax.y)};
  }
  return _wantedHeight.value;
}

void RectTransform::Resolve() const {
  const RectTransform* parent = Parent();
  if (parent == nullptr) return PlaceAsRoot();
  parent->Resolve();
  PlaceByAnchors(*parent);
  // A layout can place a child only along with its siblings, so it arranges them all. The anchors
  // go first because a hidden child is not among those arranged and keeps that place.
  if (parent->ActiveLayout() != nullptr && !_ignoresLayout) parent->PlaceChildren();
}

void RectTransform::PlaceAsRoot() const {
  if (GetRoles().canvas != nullptr) {
    // A canvas takes the bounds as they are, whatever its own size and pivot.
    _rect = Canvas::Bounds();
    _toCanvas = Object().LocalToWorld();
    _toCanvas.origin += _anchoredPosition;
    return;
  }
  const float width = WantedWidth();
  const Vec2 size{width, WantedHeight(width)};
  // Any other root is sized by itself around its pivot: 200 wide with a pivot of 0.5 runs from
  // -100 to 100.
  _rect = {-size * _pivot, size - size * _pivot};
  _toCanvas = Object().LocalToWorld() * WorldCanvas::kToWorldUnits;
}

void RectTransform::PlaceChildren() const {
  Layout* layout = ActiveLayout();
  for (const RectTransform* child : ShownChildren()) {
    if (layout == nullptr || child->_ignoresLayout) child->PlaceByAnchors(*this);
  }
  // Needs this widget's own _rect, and Place needs its _toCanvas, so the widget must be placed
  // before its children.
  if (layout != nullptr) layout->Arrange(layout->CollectItems(), layout->Padding().Inset(_rect));
}

void RectTransform::PlaceByAnchors(const RectTransform& parent) const {
  const Vec2 span = parent._rect.Size() * (_anchorMax - _anchorMin);
  const float width = _fitsWidth ? WantedWidth() : std::max(span.x + _size.x, 0.0f);
  const Vec2 size{width, _fitsHeight ? WantedHeight(width) : std::max(span.y + _size.y, 0.0f)};
  // Puts the pivot at the matching share of the anchor span. With both anchors at 0.5 in a parent
  // 200 wide, a width of 50 and a pivot of 0.5, the left edge is 100 + (0 - 50) * 0.5 = 75 from
  // the parent's.
  const Vec2 corner = parent._rect.min + parent._rect.Size() * _anchorMin + (span - size) * _pivot;
  Place(parent, {corner, corner + size});
}

// The pivot becomes the widget's own origin, so rotation and scale work around it. A slot from 10
// to 110 with a pivot of 0.25 has its origin at 35 and a rectangle from -25 to 75. The anchored
// position is added here, so it shifts a child that a layout placed as well.
void RectTransform::Place(const RectTransform& parent, const Rect& slot) const {
  const Vec2 pivot = slot.min + slot.Size() * _pivot;
  _rect = {slot.min - pivot, slot.max - pivot};
  Affine toParent = Object().LocalToParent();
  toParent.origin += pivot + _anchoredPosition;
  _inParent = toParent.origin;
  _toCanvas = parent._toCanvas * toParent;
}

}  // namespace raxen
