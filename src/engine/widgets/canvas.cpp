/*
 * Connects canvases to drawing, to the screen and to touch. Each canvas adds a painter to its
 * object, which draws the widget tree in canvas units among the other renderers, and enters itself
 * in a list for the run, from which the shown ones are taken in drawing order. Canvas points have
 * their origin at the middle of the screen.
 */
#include "engine/widgets/canvas.h"

#include <algorithm>

#include "engine/core/per_run.h"
#include "engine/platform/input.h"
#include "engine/render/batch.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/widgets/control.h"
#include "engine/widgets/widget_tree.h"

namespace raxen {
namespace {

/// Oldest first, which is how the renderers break a tie of sort orders.
struct AllCanvases {
  std::vector<Handle<const Canvas>> list;
};

}  // namespace

/// Stands for its canvas among the frame's renderers.
class Canvas::Painter final : public Renderer {
 public:
  explicit Painter(const Canvas& canvas) : _canvas(canvas) { SetSorting(SortingLayer::Overlay, canvas.SortOrder()); }

  bool DrawsDescendants() const override { return true; }

 private:
  void Draw(Batch& batch) override {
    if (!_canvas.Enabled()) return;
    // Put back afterwards, since the batch goes on to renderers with another view.
    const Rect view = batch.View();
    batch.SetView(Bounds());
    WidgetTree::Draw(_canvas.Transform(), batch);
    batch.SetView(view);
  }

  const Canvas& _canvas;
};

void Canvas::OnAttach() {
  Widget::OnAttach();
  _painter = &Object().AddComponent<Painter>(*this);
  auto& canvases = PerRun<AllCanvases>().list;
  // Drops the entries of destroyed canvases, whose handles have become null.
  std::erase(canvases, nullptr);
  canvases.push_back(this);
  Pointer::StartRouting();
}

// The painter has its own copy of the order, and both must agree for Shown to match what is drawn.
void Canvas::SetSortOrder(int order) {
  _sortOrder = order;
  _painter->SetOrder(order);
}

std::vector<const Canvas*> Canvas::Shown() {
  std::vector<const Canvas*> shown;
  for (const auto& canvas : PerRun<AllCanvases>().list) {
    if (canvas && canvas->IsActiveAndEnabled()) shown.push_back(canvas.Get());
  }
  std::ranges::stable_sort(shown, {}, &Canvas::SortOrder);
  return shown;
}

// The smaller ratio lets the whole reference area fit: ratios of 2 and 1.5 give 1.5.
float Canvas::Scale() { return std::min(Screen::Size().x / kReferenceSize.x, Screen::Size().y / kReferenceSize.y); }

// A screen of 1000 by 500 at scale 0.5 spans from (-1000, -500) to (1000, 500).
Rect Canvas::Bounds() { return {FromScreen({}), FromScreen(Screen::Size())}; }

Vec2 Canvas::FromScreen(Vec2 pixels) { return (pixels - Screen::Size() / 2) / Scale(); }

Vec2 Canvas::ToScreen(Vec2 point) { return point * Scale() + Screen::Size() / 2; }

// Gives the origin when there is no camera.
Vec2 Canvas::FromWorld(Vec3 position) {
  const Camera* camera = Camera::Current();
  return camera != nullptr ? FromScreen(camera->WorldToScreen(position.XY())) : Vec2{};
}

Vec3 Canvas::ToWorld(Vec2 point) {
  const Camera* camera = Camera::Current();
  return camera != nullptr ? camera->ScreenToWorld(ToScreen(point)) : Vec2{};
}

void CanvasGroup::SetInteractable(bool interactable) {
  // Setting the same value again announces nothing.
  if (std::exchange(_interactable, interactable) == interactable) return;
  for (Control* control : Object().GetComponentsInChildren<Control>(true)) control->AnnounceInteractable();
}

// Lets a point through only inside a hole that is shown; with no hole, or a hidden one, it catches
// everything.
bool TouchHole::Catches(Vec2 canvasPoint) const {
  return !_hole || !_hole->Object().ActiveInHierarchy() || !_hole->CanvasRect().Contains(canvasPoint);
}

}  // namespace raxen
