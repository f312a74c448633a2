// The ready-made tweens of objects, widgets and colours.
#include "engine/render/tintable.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/widgets/rect_transform.h"

namespace raxen {
namespace {

/// Tweens what `Get` reads and `Set` writes on `target`.
template <auto Get, auto Set, class Target, class T>
Tween Whole(const Tracked& owner, Target& target, T to, float seconds) {
  // The lambdas hold `target` by reference, and only the owner's end stops the tween, so the
  // target must live at least as long as the owner.
  return Tween::To(
      owner, [&target] { return (target.*Get)(); }, [&target](T value) { (target.*Set)(value); }, to, seconds);
}

/// Tweens one `Field` of it, and leaves the others to whoever else moves them.
template <auto Get, auto Set, auto Field, class Target>
Tween Single(const Tracked& owner, Target& target, float to, float seconds) {
  // Reads the whole value again for each step and changes one field. Tweens of x to 2 and of y to
  // 3 can therefore run together, each keeping what the other wrote. The target must outlive the
  // owner's tween here too.
  const auto set = [&target](float value) {
    auto whole = (target.*Get)();
    whole.*Field = value;
    (target.*Set)(whole);
  };
  return Tween::To(
      owner, [&target] { return (target.*Get)().*Field; }, set, to, seconds);
}

}  // namespace

Tween Tween::Move(SceneObject& object, Vec3 worldPosition, float seconds) {
  return Whole<&SceneObject::Position, &SceneObject::SetPosition>(object, object, worldPosition, seconds);
}

Tween Tween::LocalMove(SceneObject& object, Vec3 localPosition, float seconds) {
  return Whole<&SceneObject::LocalPosition, &SceneObject::SetLocalPosition>(object, object, localPosition, seconds);
}

// The angle is a plain number, with no search for the shorter way round: from 350 to 10 it turns
// back through 180.
Tween Tween::Rotate(SceneObject& object, float localDegrees, float seconds) {
  return Whole<&SceneObject::LocalRotation, &SceneObject::SetLocalRotation>(object, object, localDegrees, seconds);
}

// Writes both axes at each step, so it overrides a ScaleX or ScaleY that was started earlier and
// runs at the same time.
Tween Tween::Scale(SceneObject& object, Vec2 scale, float seconds) {
  return Whole<&SceneObject::LocalScale, &SceneObject::SetLocalScale>(object, object, scale, seconds);
}

Tween Tween::ScaleX(SceneObject& object, float scale, float seconds) {
  return Single<&SceneObject::LocalScale, &SceneObject::SetLocalScale, &Vec2::x>(object, object, scale, seconds);
}

Tween Tween::ScaleY(SceneObject& object, float scale, float seconds) {
  return Single<&SceneObject::LocalScale, &SceneObject::SetLocalScale, &Vec2::y>(object, object, scale, seconds);
}

Tween Tween::AnchoredMove(RectTransform& rect, Vec2 position, float seconds) {
  return Whole<&RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition>(rect, rect, position, seconds);
}

// Leaves y alone, so it combines with AnchoredMoveY under a different ease or length.
Tween Tween::AnchoredMoveX(RectTransform& rect, float x, float seconds) {
  return Single<&RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, &Vec2::x>(rect, rect, x,
                                                                                                 seconds);
}

Tween Tween::AnchoredMoveY(RectTransform& rect, float y, float seconds) {
  return Single<&RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, &Vec2::y>(rect, rect, y,
                                                                                                 seconds);
}

// Takes the owner apart from the target because Tintable is used here only for its tint; Fade
// passes one component as both.
Tween Tween::FadeOf(const Tracked& owner, Tintable& target, float alpha, float seconds) {
  return Single<&Tintable::Tint, &Tintable::SetTint, &Color::a>(owner, target, alpha, seconds);
}

// Moves alpha along with the colour. Beside a running fade, the tween started later writes last
// and wins.
Tween Tween::TintOf(const Tracked& owner, Tintable& target, Color color, float seconds) {
  return Whole<&Tintable::Tint, &Tintable::SetTint>(owner, target, color, seconds);
}

}  // namespace raxen
