// A node's size, place and looks, and the containers.

#include "engine/widgets/layout.h"
#include "ui/framework/ui_auto_rotate.h"
#include "ui/framework/ui_tween_animation.h"
#include "ui/kit/kit.h"

namespace raxen::kit {
namespace {

constexpr float kScrollBarWidth = 8;
constexpr float kSpinDegreesPerSecond = 24;

// Anchors that differ on an axis make the widget stretch with its parent there.
bool StretchesX(const RectTransform& rect) { return rect.AnchorMin().x != rect.AnchorMax().x; }
bool StretchesY(const RectTransform& rect) { return rect.AnchorMin().y != rect.AnchorMax().y; }

// Moves both anchors of one axis to their midpoint, so 0 and 1 both become 0.5. The size set
// afterwards is then the widget's own and no longer relative to the parent's.
void StopStretching(RectTransform& rect, float Vec2::*axis) {
  Vec2 min = rect.AnchorMin();
  Vec2 max = rect.AnchorMax();
  min.*axis = max.*axis = (min.*axis + max.*axis) / 2;
  rect.SetAnchors(min, max);
}

}  // namespace

Node Node::Adopt(SceneObject& object) {
  RectTransform& rect = RectTransform::Of(object).Fill();
  const SceneObject* parent = object.Parent();
  if (parent != nullptr && parent->GetComponent<Layout>() != nullptr) {
    // Only the direction in which the layout runs stops stretching: x in a row, y in any other
    // layout. Across it the widget still spans its parent.
    StopStretching(rect, parent->GetComponent<raxen::Row>() != nullptr ? &Vec2::x : &Vec2::y);
    rect.SetFitsContent(true, true);
  }
  return Node(rect);
}

Node Node::Width(float width) const {
  StopStretching(*_rect, &Vec2::x);
  _rect->SetSize({width, _rect->Size().y});
  // Fitting is switched off for this axis alone, so that Width and Height can be chained in either
  // order.
  _rect->SetFitsContent(false, _rect->FitsHeight());
  return *this;
}

Node Node::Height(float height) const {
  StopStretching(*_rect, &Vec2::y);
  _rect->SetSize({_rect->Size().x, height});
  _rect->SetFitsContent(_rect->FitsWidth(), false);
  return *this;
}

Node Node::Fit(float maxWidth) const {
  // Ends the stretching on both axes, but switches fitting off as well, so the flags must be set
  // after it.
  Sized(0);
  _rect->SetFitsContent(true, true);
  _rect->SetFitLimits({}, {maxWidth, RectTransform::kUnbounded});
  return *this;
}

Node Node::Grow(float share) const {
  _rect->SetFlex(share);
  return *this;
}

Node Node::At(Vec2 point, float x, float y) const {
  // Pin replaces the anchors, so stretching has to be read before it. An axis that still stretches
  // has no size of its own and is made to fit its content; one set by Width or Height keeps its
  // size.
  _rect->SetFitsContent(_rect->FitsWidth() || StretchesX(*_rect), _rect->FitsHeight() || StretchesY(*_rect));
  _rect->Pin(point, {x, y}, _rect->Size()).SetIgnoresLayout(true);
  return *this;
}

Node Node::Dock(Vec2 side, float thickness, float margin) const {
  // The side must be the middle of an edge. For the bottom edge (0.5, 0) with thickness 40 and
  // margin 10, the offset is (0, 10), the size (-20, 40) and the anchors run from (0, 0) to (1,
  // 0): the parent's width less 10 at either end.
  const bool isLevel = side.x == anchor::kCenter.x;
  const Vec2 halfLength = isLevel ? Vec2{0.5f, 0} : Vec2{0, 0.5f};
  const Vec2 inwards = (anchor::kCenter - side) * 2;
  Fill();
  _rect->Pin(side, inwards * margin, isLevel ? Vec2{-2 * margin, thickness} : Vec2{thickness, -2 * margin});
  _rect->SetAnchors(side - halfLength, side + halfLength);
  return *this;
}

Node Node::Fill(Edges margins) const {
  _rect->Fill(margins).SetFitsContent(false, false);
  _rect->SetIgnoresLayout(true);
  return *this;
}

Node Node::AsRow(float gap) const { return With<raxen::Row>(gap); }

Node Node::AsColumn(float gap) const { return With<raxen::Column>(gap); }

Node Node::AsGrid(Vec2 cell, int columns, float gap) const { return With<raxen::Grid>(cell, Vec2{gap, gap}, columns); }

Node Node::Padding(Edges padding) const {
  // With no layout present a Pile is added, which is why a row, column or grid has to be made
  // first: made later, it would be a second layout on the same object.
  Layout* layout = Object().GetComponent<Layout>();
  (layout != nullptr ? *layout : Object().AddComponent<Pile>()).SetPadding(padding);
  return *this;
}

Node Node::Align(Vec2 point) const {
  if (auto* text = Object().GetComponent<raxen::Text>()) text->SetAlignment(point);
  if (auto* layout = Object().GetComponent<Layout>()) layout->SetAlignment(point);
  return *this;
}

Node Node::Wraps() const {
  if (auto* text = Object().GetComponent<raxen::Text>()) text->SetWraps(true);
  return *this;
}

Node Node::Tint(Color color) const {
  if (auto* drawable = Object().GetComponent<Drawable>()) drawable->SetColor(color);
  return *this;
}

Node Node::Backed(Shape shape, Color color) const {
  Object().AddComponent<Image>(SpriteOf(shape)).SetColor(color);
  return shape == Shape::Window || shape == Shape::Hud ? Blocks() : *this;
}

Node Node::Blocks() const {
  _rect->SetCatchesTouches(true);
  return *this;
}

Node Node::Clipped() const { return With<Clip>(); }

Node Node::Hidden() const {
  Object().SetActive(false);
  return *this;
}

Node Node::Spins() const {
  Object().AddComponent<UI_AutoRotate>().m_RotateSpeed = kSpinDegreesPerSecond;
  return *this;
}

Node Node::Pops() const { return With<UI_TweenAnimation>(TweenAnimationType::Scale); }

Node Node::Named(std::string_view name) const {
  // A field that binds nothing has an empty name, so callers can pass it on unchecked.
  if (!name.empty()) _rect->AddName(std::string(name));
  return *this;
}

Node Node::Box(std::string name) const { return Adopt(Object().CreateChild(std::move(name))); }

Node Node::Divider() const { return Panel(Shape::Band, kRim).Height(3); }

Node Node::ScrollColumn(Field<ScrollView> field, float gap) const {
  // Twice the bar's width keeps the items clear of the bar, with as much again between them.
  return Scroll(field, true).AsColumn(gap).Padding({.right = 2 * kScrollBarWidth});
}

Node Node::ScrollRow(Field<ScrollView> field, float gap) const {
  return Scroll(field, false).AsRow(gap).Padding({.bottom = 2 * kScrollBarWidth});
}

Node Node::ScrollGrid(Vec2 cell, int columns, Field<ScrollView> field) const {
  // The room above and at the sides is for red dots and selection frames, which reach past their slots.
  return Scroll(field, true).AsGrid(cell, columns).Padding({kTightGap, kGap, kGap + kScrollBarWidth, kTightGap});
}

Node Node::Scroll(Field<ScrollView> field, bool isVertical) const {
  const Node view = Box("Scroll").Grow().Named(field.Name());
  // In a row or column a new box fits its content. A view that did so would grow with its items
  // and leave nothing to scroll; Grow gives it its room instead.
  view.Transform().SetFitsContent(false, false);
  auto& scroll = view.Object().AddComponent<ScrollView>(isVertical ? ScrollAxis::Vertical : ScrollAxis::Horizontal);
  scroll.AddBar(SpriteOf(Shape::Capsule), kRim, kScrollBarWidth);
  field.Set(scroll);
  return Node(scroll.Content());
}

Node MakeCanvas(std::string name, Layer layer) {
  // Layer values end up ten apart, 2 giving 20 and 3 giving 30, with numbers free between them.
  return Node(SceneObject::Create(std::move(name)).AddComponent<Canvas>(10 * static_cast<int>(layer)).Transform());
}

}  // namespace raxen::kit
