/*
 * Walks the widget tree from a root downwards to draw it, to list what shows or to find what lies
 * under a touch. BeginAt opens a layout pass and collects the groups above the root; Enter then
 * adds a widget's own group and clip to a copy of the scope, so siblings do not affect each other.
 * HitTest and ForEachVisible go through Walk, while drawing has its own recursion because it also
 * reaches renderers on objects that are not widgets. Both place a widget's children before going
 * down to them, since the tests and the drawing need their rectangles.
 */
#include "engine/widgets/widget_tree.h"

#include "engine/core/log.h"
#include "engine/render/batch.h"
#include "engine/render/renderer.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/drawable.h"

namespace raxen {
namespace {

/// How far a list's item may reach beyond its own rectangle, with a badge or a glow, and still be drawn whole.
constexpr float kOverhang = 48;
// Half a step of an 8-bit channel, about 0.002: a fainter alpha would round to 0 of 255.
constexpr float kFaintest = 0.5f / 255;

bool IsOn(const Component* component) { return component != nullptr && component->Enabled(); }

}  // namespace

/// What a widget inherits from those above it.
struct WidgetTree::Scope {
  // Effects add up on the way down: two groups of alpha 0.5 leave 0.25. Once a group is grey or
  // lets touches through, no group below can undo it, and a disabled group changes nothing.
  void Include(const CanvasGroup* group) {
    if (!IsOn(group)) return;
    tint = tint * group->Tint();
    isGrey |= group->IsGrey();
    blocksTouches &= group->BlocksTouches();
  }

  bool IsFadedOut() const { return tint.a < kFaintest; }

  Color tint;
  Rect clip = Canvas::Bounds();
  bool isClipped = false;
  bool isGrey = false;
  bool blocksTouches = true;
};

namespace {

/// A renderer knows its object's scale and rotation but nothing of layout, so it is moved by the difference.
void DrawRenderer(Renderer& renderer, const SceneObject& widget, Vec2 pivot, float opacity, Batch& batch) {
  if (!renderer.Enabled()) return;
  batch.SetMaterial({});
  // With the object at (3, 4) and the pivot at (10, 20), the offset is (7, 16). It is reset
  // afterwards so that what is drawn next is not shifted too.
  batch.SetOffset(pivot - widget.Position().XY());
  Guarded([&] { renderer.Render(batch, opacity); });
  batch.SetOffset({});
}

}  // namespace

WidgetTree::Scope WidgetTree::BeginAt(const RectTransform& root) {
  RectTransform::BeginPass();
  root.Resolve();
  Scope scope;
  // Starts above the root because Enter adds the root's own group later; counting it here as well
  // would turn its alpha of 0.5 into 0.25. Clips above the root are not taken over.
  for (const RectTransform* above = root.Parent(); above != nullptr; above = above->Parent()) {
    scope.Include(above->GetRoles().group);
  }
  return scope;
}

WidgetTree::Scope WidgetTree::Enter(const RectTransform& widget, Scope outer) {
  const auto& roles = widget.GetRoles();
  outer.Include(roles.group);
  if (IsOn(roles.clip)) {
    // Intersecting means that a nested clip can only shrink the area, never reopen what an outer
    // one has cut off.
    outer.clip = outer.clip.Intersection(widget._toCanvas.Bounds(widget._rect));
    outer.isClipped = true;
  }
  return outer;
}

bool WidgetTree::IsLeftOut(const RectTransform& child, const RectTransform& parent, const Scope& scope) {
  if (child.GetRoles().drawsItself) return true;
  // Items are dropped only when a clip is in force and the parent lays out its children. If the
  // clip begins at 0, an item that ends at -30 reaches 18 with the overhang and stays, while one
  // that ends at -60 reaches only -12 and goes, with everything below it.
  return scope.isClipped && parent.ActiveLayout() != nullptr &&
         child._toCanvas.Bounds(child._rect).Grown(kOverhang).Intersection(scope.clip).IsEmpty();
}

template <class Visitor>
void WidgetTree::Walk(RectTransform& widget, const Scope& outer, const Visitor& visit) {
  const Scope scope = Enter(widget, outer);
  // Stopping here also saves the layout of everything below.
  if (!visit(widget, scope)) return;
  widget.PlaceChildren();
  for (RectTransform* child : widget.ShownChildren()) {
    if (!IsLeftOut(*child, widget, scope)) Walk(*child, scope, visit);
  }
}

RectTransform* WidgetTree::HitTest(Vec2 point) {
  RectTransform* topmost = nullptr;
  const auto test = [&](RectTransform& widget, const Scope& scope) {
    const Affine& toCanvas = widget._toCanvas;
    // A transform with a zero determinant, such as a scale of 0, has no inverse, and the test
    // further down needs one.
    const bool isFlat = toCanvas.xAxis.x * toCanvas.yAxis.y == toCanvas.xAxis.y * toCanvas.yAxis.x;
    if (isFlat || !scope.blocksTouches || !scope.clip.Contains(point)) return false;
    const HitFilter* filter = widget.GetRoles().filter;
    // The point is brought into the widget's own space, so the test also holds for a rotated
    // widget. A miss does not end the descent, as children may stick out of their parent.
    if (widget.CatchesTouches() && widget._rect.Grown(widget._touchMargin).Contains(toCanvas.Inverse().Apply(point)) &&
        (filter == nullptr || filter->Catches(point))) {
      // Later widgets are drawn over earlier ones, so the last match replaces those before it.
      topmost = &widget;
    }
    return true;
  };
  const std::vector<const Canvas*> canvases = Canvas::Shown();
  // Goes from the last canvas back to the first and stops at the first one with a hit.
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend() && topmost == nullptr; ++canvas) {
    RectTransform& root = (*canvas)->Transform();
    Walk(root, BeginAt(root), test);
  }
  return topmost;
}

void WidgetTree::ForEachVisible(const std::function<void(RectTransform&, const Rect&)>& visit) {
  for (const Canvas* canvas : Canvas::Shown()) {
    Walk(canvas->Transform(), BeginAt(canvas->Transform()), [&](RectTransform& widget, const Scope& scope) {
      if (scope.IsFadedOut()) return false;
      const Rect shown = widget._toCanvas.Bounds(widget._rect).Intersection(scope.clip);
      // A widget with nothing to show is not reported, yet its children are still visited because
      // they may lie outside it.
      if (!shown.IsEmpty()) visit(widget, shown);
      return true;
    });
  }
}

void WidgetTree::Draw(const RectTransform& root, Batch& batch, Color tint) {
  Scope scope = BeginAt(root);
  scope.tint = scope.tint * tint;
  // The batch's view replaces the canvas bounds. As isClipped stays false, lists are not thinned
  // out until a clip is entered.
  scope.clip = batch.View();
  DrawWidget(root, scope, batch);
}

void WidgetTree::DrawWidget(const RectTransform& widget, const Scope& outer, Batch& batch) {
  const Scope scope = Enter(widget, outer);
  // Leaves before PushClip, so that each push meets its PopClip at the end.
  if (scope.IsFadedOut() || scope.clip.IsEmpty()) return;
  const auto& roles = widget.GetRoles();
  const bool clips = IsOn(roles.clip);
  if (clips) batch.PushClip(scope.clip);

  for (Drawable* drawable : roles.drawables) {
    const Color color = drawable->GetColor() * scope.tint;
    if (!drawable->Enabled() || color.a < kFaintest) continue;
    batch.SetMaterial({.grey = scope.isGrey || drawable->IsGrey() ? 1.0f : 0.0f});
    Guarded([&] { drawable->Draw({batch, widget._toCanvas, widget._rect, color, scope.tint}); });
  }
  for (Renderer* renderer : roles.renderers) {
    DrawRenderer(*renderer, widget.Object(), widget._toCanvas.origin, scope.tint.a, batch);
  }
  widget.PlaceChildren();
  DrawBelow(widget.Object(), widget, scope, batch);

  if (clips) batch.PopClip();
}

void WidgetTree::DrawBelow(const SceneObject& object, const RectTransform& widget, const Scope& scope, Batch& batch) {
  for (const SceneObject* child : object.Children()) {
    // Checking the object's own switch is enough, because the recursion does not go below an
    // inactive child.
    if (!child->ActiveSelf()) continue;
    if (const auto* childWidget = child->GetComponent<RectTransform>()) {
      if (!IsLeftOut(*childWidget, widget, scope)) DrawWidget(*childWidget, scope, batch);
      // DrawWidget has already dealt with this child's renderers and descendants; going on would
      // draw them twice.
      continue;
    }
    for (const auto& component : child->Components()) {
      if (auto* renderer = dynamic_cast<Renderer*>(component.get())) {
        DrawRenderer(*renderer, widget.Object(), widget._toCanvas.origin, scope.tint.a, batch);
      }
    }
    // An object that is no widget is passed through with the same widget and scope, so its
    // renderers move with the nearest widget above.
    DrawBelow(*child, widget, scope, batch);
  }
}

}  // namespace raxen
