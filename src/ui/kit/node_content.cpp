// The texts, pictures and marks that a node can hold.

#include "engine/particles/particle_effect.h"
#include "engine/render/sprite.h"
#include "engine/tween/animator.h"
#include "engine/widgets/skeleton_image.h"
#include "ui/framework/localize_text.h"
#include "ui/kit/kit.h"

namespace raxen::kit {
namespace {

// Builds the nodes that only show something: texts, icons, stars, bars and locks. The methods add
// a child to this node, chain its look onto it and, where they take a field, hand the new part to
// that field so that a screen's code can reach it. Larger pieces reuse smaller ones: Text and
// Label go through Literal, and items, stars, the red dot and the locks go through Icon.
constexpr float kStarSize = 26;
constexpr float kRedDotSize = 32;

/// Lays a child over a part of its parent, given in fractions, so that it scales with it.
Node Spanning(Node node, Vec2 min, Vec2 max) {
  node.Fill().Transform().SetAnchors(min, max);
  return node;
}

template <class T>
Node StarRow(Node parent, Field<T> stars, int count) {
  // The negative gap makes neighbours overlap by 5.2, so five stars of 26 take 5 * 26 - 4 * 5.2 =
  // 109.2.
  const Node row = parent.Row(-kStarSize / 5).Dock(anchor::kBottom, kStarSize, -kStarSize / 4).Align(anchor::kCenter);
  // One field is bound once for each star, in loop order; a count of 0 leaves the row empty.
  for (int i = 0; i < count; ++i) row.Icon("kit/star", kStarSize).Bind(stars);
  return row;
}

}  // namespace

Node Node::Literal(Type type, std::string_view text) const {
  return Box("Text").With<raxen::Text>(text, StyleOf(type)).Tint(kText);
}

Node Node::Text(Type type, Field<raxen::Text> field) const { return Literal(type, "").Bind(field); }

Node Node::Label(Type type, std::string_view key) const { return Literal(type, key).With<LocalizeText>().Named(key); }

Node Node::Icon(std::string_view sprite, float size) const {
  return Box("Icon").With<Image>(Sprite::Find(sprite), ImageMode::KeepAspect).Sized(size);
}

Node Node::Icon(Field<Image> field, float size) const {
  return Box("Icon").With<Image>(nullptr, ImageMode::KeepAspect).Sized(size).Bind(field);
}

Node Node::Item(Field<Image> frame, Field<Image> icon, Field<Image> grade) const {
  const Node item = Box("Item").With<Image>(Sprite::Find("frames/0")).Bind(frame);
  // The fractions hold at any size: on an item of 140 the icon spans 16.8 to 123.2, and the
  // grade's strip is 77 wide and 35 high.
  Spanning(item.Icon(icon), {0.12f, 0.12f}, {0.88f, 0.88f});
  Spanning(item.Icon(grade), {0.05f, 0.7f}, {0.6f, 0.95f}).Transform().SetPivot(anchor::kLeft);
  return item;
}

Node Node::Stars(Field<Image> stars, int count) const { return StarRow(*this, stars, count); }

Node Node::Stars(Field<SceneObject> stars, int count) const { return StarRow(*this, stars, count); }

Node Node::Gauge(Field<raxen::Slider> field, Color color) const {
  const Node track = Box("Gauge").Height(kBarHeight).With<Image>(Sprite::Find("kit/bar_track"));
  const Node fill = track.Box("Fill").Fill(4).With<Image>(Sprite::Find("kit/bar_fill")).Tint(color);
  // The slider has to be added before Bind, which connects it to the field.
  track.Object().AddComponent<raxen::Slider>().SetFill(fill.Object().GetComponent<Image>());
  return track.Bind(field);
}

Node Node::Figure(Field<SkeletonImage> field) const { return Box("Figure").Bind(field); }

Node Node::Effect(std::string_view name, Field<ParticleEffect> field) const {
  return Box("Effect").Sized(0).At(anchor::kCenter).With<ParticleEffect>(name).Bind(field);
}

Node Node::RedDot(Field<SceneObject> field) const {
  return Icon("kit/red_dot", kRedDotSize).At(anchor::kTopRight, kTightGap, kTightGap).Bind(field).Hidden();
}

Node Node::LockVeil(Field<SceneObject> field) const {
  const Node veil = Panel(Shape::Rounded, kVeil).Fill(4).AsRow().Align(anchor::kCenter).Padding(kGap, 0).Blocks();
  veil.Icon("kit/lock", kSmallIcon);
  return veil.Bind(field).Hidden();
}

Node Node::LockPlate(Field<SceneObject> field, Vec2 size, float right) const {
  constexpr float kVeilMargin = 4;
  const Node veil = Panel(Shape::Rounded, kVeil).Fill(kVeilMargin).AsRow().Align(anchor::kRight).Blocks();
  // The veil is already inset by 4, so that much comes off: with right = 20 the padding is 16, and
  // the plate ends 20 from the parent's edge.
  veil.Padding({.right = right - kVeilMargin}).Bind(field).Hidden();
  const Node plate = veil.Panel(Shape::Well).Sized(size.x, size.y).AsRow(kTightGap).Padding(kTightGap + 4, 0);
  plate.Align(anchor::kCenter).Icon("kit/lock", kSmallIcon * 0.75f);
  // Returns the plate, not the veil, so that a caller's additions land beside the lock, while the
  // field holds the whole veil.
  return plate;
}

Node Node::Shine(Field<Animator> field) const {
  const Node shine = Box("Shine").Fill(4);
  // The flash starts at zero alpha, and the animator goes on its parent, not on the flash itself.
  shine.Box("Flash").Backed(Shape::Rounded, kGold.WithAlpha(0)).Object().GetComponent<Image>()->SetAdditive(true);
  field.Set(shine.Object().AddComponent<Animator>("slot_shine"));
  return shine;
}

void PlayShine(Animator& shine) { shine.Play("FX_UI_SlotShiny"); }

}  // namespace raxen::kit
