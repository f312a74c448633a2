#pragma once

#include <deque>
#include <vector>

#include "engine/core/signal.h"
#include "framework/singleton_behaviour.h"
#include "ui/kit/node_fwd.h"

namespace raxen {

class RectTransform;

/// Where a toast shows over the fight, in a corner that the HUD keeps free.
enum class ToastPlace {
  /// Under the hero's plate, beside the power that it speaks of.
  UnderPlate,
  /// Under the guide's card, whose tasks most messages are about.
  UnderGuide,
};

/// Gives every toast and banner a place of its own, clear of the HUD's controls and texts and of one another, and lets
/// banners that meet take their turns.
///
/// Banners show under the fight's bars, between the hero's plate and the guide's card. Each toast has a corner of its
/// own over the fight; while a screen is open the HUD is behind it, so the toasts gather one under the other where the
/// screen leaves room for them, the middle of its header as a rule.
class NoticeLane final : public SingletonBehaviour<NoticeLane> {
 public:
  /// The width of the banners' place on the narrowest screen.
  static constexpr float kBannerWidth = 840;

  /// Lays `box` out at the top of the banners' place: in its middle, `width` wide, or else as wide as the place and
  /// as high as it was.
  static kit::Node PlaceBanner(kit::Node box, float width = 0);

  /// Keeps a toast's `box` in its place: `place` over the fight, the room that a screen leaves while one is open. It
  /// is as large as its content, and at most `widest` wide over a screen.
  void AddToast(RectTransform& box, ToastPlace place, float widest);

  /// Runs `show` now if no other banner is showing, and else once the banners before this one have gone. A banner that
  /// is waiting already keeps its turn and shows what it was asked last.
  void ShowInTurn(SceneObject& banner, Action show);
  /// Takes a waiting banner out of the line.
  void Withdraw(const SceneObject& banner);
  bool IsWaiting(const SceneObject& banner) const;

 private:
  struct Toast {
    RectTransform* box;
    ToastPlace place;
    float widest;
  };
  struct Turn {
    Handle<SceneObject> banner;
    Action show;
  };

  void OnLateFrame() override;
  void PlaceToasts() const;

  std::vector<Toast> _toasts;
  std::deque<Turn> _waiting;
  Handle<SceneObject> _showing;
};

}  // namespace raxen
