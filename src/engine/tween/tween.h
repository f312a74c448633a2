#pragma once

#include <cstdint>
#include <functional>
#include <variant>

#include "engine/core/ease.h"
#include "engine/core/math.h"
#include "engine/core/signal.h"

namespace raxen {

class RectTransform;
class SceneObject;
class Tintable;

/// What a tween does each time it has reached its end and has loops left.
enum class TweenLoop { Restart, Yoyo };

/// A value on its way to another. This is only a name for it: copying or dropping one changes nothing, and every
/// operation on one that has ended does nothing.
///
///     _slide = Tween::AnchoredMoveX(panel, 0, 0.5f).SetDelay(1).SetEase(Ease::OutBack).OnComplete([this] { ... });
///
/// Tweens advance once a frame, after the routines, in game time and with Ease::OutQuad unless told otherwise. One that
/// is not given its start reads it when its delay is over. A tween goes on while its owner is hidden, and ends without
/// a word when the owner is destroyed. Nothing is allocated for callbacks that capture at most two pointers.
class Tween {
 public:
  static constexpr int kForever = -1;

  /// Calls `set` with each value from `from` to `to`. T is float, Vec2, Vec3 or Color.
  template <class T>
  static Tween Value(const Tracked& owner, T from, std::type_identity_t<T> to, float seconds,
                     std::type_identity_t<std::function<void(T)>> set) {
    return Start(owner, seconds, Track<T>{from, to, nullptr, std::move(set)});
  }

  /// The same, from whatever `get` gives when the tween begins.
  template <class T>
  static Tween To(const Tracked& owner, std::type_identity_t<std::function<T()>> get,
                  std::type_identity_t<std::function<void(T)>> set, T to, float seconds) {
    return Start(owner, seconds, Track<T>{to, to, std::move(get), std::move(set)});
  }

  // In these the first argument is also the owner.

  static Tween Move(SceneObject& object, Vec3 worldPosition, float seconds);
  static Tween LocalMove(SceneObject& object, Vec3 localPosition, float seconds);
  static Tween Rotate(SceneObject& object, float localDegrees, float seconds);
  static Tween Scale(SceneObject& object, Vec2 scale, float seconds);
  static Tween Scale(SceneObject& object, float scale, float seconds) {
    return Scale(object, Vec2{scale, scale}, seconds);
  }
  static Tween ScaleX(SceneObject& object, float scale, float seconds);
  static Tween ScaleY(SceneObject& object, float scale, float seconds);
  static Tween AnchoredMove(RectTransform& rect, Vec2 position, float seconds);
  static Tween AnchoredMoveX(RectTransform& rect, float x, float seconds);
  static Tween AnchoredMoveY(RectTransform& rect, float y, float seconds);

  /// For a component that is Tintable: a text, an image, a canvas group, a sprite.
  template <class Target>
  static Tween Fade(Target& target, float alpha, float seconds) {
    return FadeOf(target, target, alpha, seconds);
  }
  template <class Target>
  static Tween Tint(Target& target, Color color, float seconds) {
    return TintOf(target, target, color, seconds);
  }

  /// Kills every tween that `owner` has.
  static void KillAll(const Tracked& owner, bool complete = false);

  Tween SetEase(Ease ease) const;

  /// In place of an ease: maps the part of the time that has passed to the part of the way.
  Tween SetCurve(std::function<float(float)> curve) const;
  Tween SetDelay(float seconds) const;

  /// `count` passes in all, or kForever. A yoyo plays every other pass backwards.
  Tween SetLoops(int count, TweenLoop loop = TweenLoop::Restart) const;
  Tween SetUnscaled(bool unscaled = true) const;

  /// Called after each new value; and once after the last.
  Tween OnStep(Action callback) const;
  Tween OnComplete(Action callback) const;

  bool IsRunning() const;

  /// Stops where it stands, without its completion callback; or, with `complete`, jumps to its end and calls that.
  void Kill(bool complete = false) const;

 private:
  friend class TweenRunner;

  template <class T>
  struct Track {
    T from;
    T to;
    std::function<T()> get;
    std::function<void(T)> set;
  };
  using AnyTrack = std::variant<Track<float>, Track<Vec2>, Track<Vec3>, Track<Color>>;

  static Tween Start(const Tracked& owner, float seconds, AnyTrack track);
  static Tween FadeOf(const Tracked& owner, Tintable& target, float alpha, float seconds);
  static Tween TintOf(const Tracked& owner, Tintable& target, Color color, float seconds);

  uint32_t _slot = 0;
  uint64_t _id = 0;
};

}  // namespace raxen
