#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"

#include "framework/singleton_behaviour.h"
#include "ui/kit/node_fwd.h"

namespace raxen {

class RectTransform;
struct ToastRoom;

/// Where a toast shows over the fight, in a corner that the HUD keeps free.
enum class ToastPlace {
  /// Under the hero's plate, beside the power that it speaks of.
  UnderPlate,
  /// In the middle, under the places of the banners.
  UnderBanners,
};

/// Where a banner shows over the fight. Each has a place of its own, so that banners that meet all show at once.
enum class BannerPlace {
  /// Across the middle, under the fight's bars: the battle's start and end.
  Battle,
  /// Across the middle, under the battle's banner: a cleared stage.
  StageClear,
  /// Under the hero's power, which is under his level.
  LevelUp,
  /// Under the guide's card: what has just opened.
  ContentUnlock,
};

/// Gives every toast and banner a place of its own, clear of the HUD's controls and texts, of one another and of a
/// lesson's arrow.
///
/// The banners of the fight and the message toast stand one under the other in the middle, between the hero's plate
/// and the guide's card; the level-up banner under the power toast, the content-unlock banner under the guide's card.
/// While a screen is open the HUD is behind it, so the toasts gather where the screen leaves room for them: side by
/// side in the middle of its header as a rule, clear of its tabs, or one under the other where the room is narrow.
class NoticeLane final : public SingletonBehaviour<NoticeLane> {
 public:
  /// The width of the middle places on the narrowest screen.
  static constexpr float kBannerWidth = 840;
  /// The height of the bands across the middle.
  static constexpr float kBandHeight = 150;

  /// Lays `box` out in its place: across the middle as high as it was, or as wide as the corner.
  static kit::Node PlaceBanner(kit::Node box, BannerPlace place);

  /// The boxes of the toasts and banners, and of what else has asked to be kept readable, that show now: a tutorial's
  /// balloon stands clear of them.
  std::vector<Rect> ShownBoxes() const;
  /// Asks that `box` be kept readable whenever it shows, as the guide's card or a control of the HUD, which a screen
  /// hides.
  void KeepReadable(RectTransform& box, bool isBehindScreens);

  /// Keeps a toast's `box` in its place: `place` over the fight, the room that a screen leaves while one is open. It
  /// is as large as its content, and at most `widest` wide over a screen.
  void AddToast(RectTransform& box, ToastPlace place, float widest);
  /// Keeps `box`, a control of the HUD on the fight's right side, clear of the content-unlock banner and of a lesson's
  /// arrow: while one of them reaches onto it, it stands beside them, on their left.
  void StandAside(RectTransform& box);
  /// Where a lesson's arrow stands now, all the way that it bobs, or nothing while none shows.
  void SetLessonArrow(std::optional<Rect> arrow) { _lessonArrow = arrow; }

 private:
  struct Toast {
    RectTransform* box;
    ToastPlace place;
    float widest;
  };

  void OnLateFrame() override;
  void PlaceToasts() const;
  /// While a screen is open, the toasts that show gather in the room that it leaves for them.
  void PlaceOver(ToastRoom room) const;
  void PlaceAside() const;

  std::vector<Toast> _toasts;
  struct Readable {
    Handle<RectTransform> box;
    bool isBehindScreens;
  };

  std::vector<Readable> _readable;
  Handle<RectTransform> _unlockBanner;
  std::optional<Rect> _lessonArrow;
  struct Aside {
    Handle<RectTransform> box;
    Vec2 home;
  };
  std::vector<Aside> _asides;
};

}  // namespace raxen
