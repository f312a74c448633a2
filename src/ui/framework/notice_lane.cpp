#include "ui/framework/notice_lane.h"

#include <algorithm>

#include "engine/widgets/rect_transform.h"
#include "ui/framework/popup_stack.h"
#include "ui/kit/kit.h"

namespace raxen {

namespace {

// In the 1920 x 1080 layout. The HUD's top bars, with the countdowns under them, end 214 below the top edge; the
// hero's plate ends 486 from the left, and the guide's card begins 524 from the right and ends 360 below the top.
constexpr float kBannerTop = 230;
constexpr float kBannerSide = 540;
constexpr float kUnderPlate = 158;
constexpr float kPlateWidth = 462;
constexpr float kUnderGuide = 376;
constexpr float kGuideWidth = 500;
/// The power toast is at most this high, and the item notices under it start 380 below the top.
constexpr float kUnderPower = kUnderPlate + 112;
constexpr float kBandStep = NoticeLane::kBandHeight + kit::kTightGap;
constexpr float kUnderBanners = kBannerTop + 2 * kBandStep;
/// A toast this wide says a task's words in two lines.
constexpr float kTwoLinesOfWords = 400;

void PinInCorner(RectTransform& box, Vec2 point, Vec2 position, float widest) {
  box.SetFitLimits({}, {widest, RectTransform::kUnbounded});
  box.Pin(point, position, box.Size());
}

kit::Node AcrossTheMiddle(kit::Node box, float top) {
  RectTransform& rect = box.At(anchor::kTop, 0, -top).Transform();
  rect.SetFitsContent(false, false);
  rect.SetAnchors({0, 1}, {1, 1});
  rect.SetSize({-2 * kBannerSide, rect.Size().y});
  return box;
}

}  // namespace

kit::Node NoticeLane::PlaceBanner(kit::Node box, BannerPlace place) {
  Instance().KeepReadable(box.Transform(), true);
  switch (place) {
    case BannerPlace::Battle:
      return AcrossTheMiddle(box, kBannerTop);
    case BannerPlace::StageClear:
      return AcrossTheMiddle(box, kBannerTop + kBandStep);
    case BannerPlace::LevelUp:
      return box.Width(kPlateWidth).At(anchor::kTopLeft, kit::kMargin, -kUnderPower);
    case BannerPlace::ContentUnlock:
      Instance()._unlockBanner = &box.Transform();
      return box.Width(kGuideWidth).At(anchor::kTopRight, -kit::kMargin, -kUnderGuide);
  }
  return box;
}

std::vector<Rect> NoticeLane::ShownBoxes() const {
  const bool isScreenOpen = PopupStack::Count() > 0;
  std::vector<Rect> boxes;
  for (const Readable& each : _readable) {
    const bool isShown = each.box && each.box->Object().ActiveInHierarchy() && !(each.isBehindScreens && isScreenOpen);
    if (isShown) boxes.push_back(each.box->CanvasRect());
  }
  return boxes;
}

void NoticeLane::KeepReadable(RectTransform& box, bool isBehindScreens) {
  _readable.push_back({&box, isBehindScreens});
}

void NoticeLane::AddToast(RectTransform& box, ToastPlace place, float widest) {
  KeepReadable(box, false);
  box.SetIgnoresLayout(true);
  box.SetFitsContent(true, true);
  box.SetSize({});
  _toasts.push_back({&box, place, widest});
  PlaceToasts();
}

void NoticeLane::StandAside(RectTransform& box) { _asides.push_back({&box, box.AnchoredPosition()}); }

void NoticeLane::OnLateFrame() {
  PlaceToasts();
  PlaceAside();
}

void NoticeLane::PlaceAside() const {
  std::vector<Rect> blockers;
  if (_unlockBanner && _unlockBanner->Object().ActiveInHierarchy()) blockers.push_back(_unlockBanner->CanvasRect());
  if (_lessonArrow) blockers.push_back(*_lessonArrow);
  for (const Aside& each : _asides) {
    if (!each.box) continue;
    RectTransform& box = *each.box;
    box.SetAnchoredPosition(each.home);
    if (blockers.empty() || !box.Object().ActiveInHierarchy()) continue;
    // Each step takes it left past a blocker that it meets, so that it ends clear of them all.
    const Rect home = box.CanvasRect();
    Rect at = home;
    for (bool isBlocked = true; isBlocked;) {
      isBlocked = false;
      for (const Rect& blocker : blockers) {
        if (blocker.Intersection(at).IsEmpty()) continue;
        const Vec2 step{at.max.x - blocker.min.x + kit::kTightGap, 0};
        at = {at.min - step, at.max - step};
        isBlocked = true;
      }
    }
    box.SetAnchoredPosition(each.home - Vec2{home.max.x - at.max.x, 0});
  }
}

void NoticeLane::PlaceToasts() const {
  if (const IPopup* screen = PopupStack::Peek()) return PlaceOver(screen->RoomForToasts());
  for (const Toast& toast : _toasts) {
    if (toast.place == ToastPlace::UnderPlate) {
      PinInCorner(*toast.box, anchor::kTopLeft, {kit::kMargin, -kUnderPlate}, kPlateWidth);
    } else {
      PinInCorner(*toast.box, anchor::kTop, {0, -kUnderBanners}, kBannerWidth);
    }
  }
}

void NoticeLane::PlaceOver(ToastRoom room) const {
  const auto isShown = [](const Toast& toast) { return toast.box->Object().ActiveInHierarchy(); };
  const auto last = std::ranges::find_if(_toasts.rbegin(), _toasts.rend(), isShown);
  if (last == _toasts.rend()) return;
  // Side by side, where the last one keeps half of the room or room for its words in two lines, so that they stay out
  // of the screen's tabs.
  float taken = 0;
  for (const Toast& toast : _toasts) {
    if (isShown(toast) && &toast != &*last) taken += toast.box->LaidOutSize().x + kit::kTightGap;
  }
  const bool isRow = taken > 0 && room.width - taken >= std::min(room.width / 2, kTwoLinesOfWords);
  Vec2 at = isRow ? room.top - Vec2{(taken + last->box->LaidOutSize().x) / 2, 0} : room.top;
  for (const Toast& toast : _toasts) {
    if (!isShown(toast)) continue;
    RectTransform& box = *toast.box;
    const float widest = std::min(toast.widest, isRow && &toast == &*last ? room.width - taken : room.width);
    box.SetFitLimits({}, {widest, RectTransform::kUnbounded});
    box.SetPivot(isRow ? anchor::kTopLeft : anchor::kTop);
    box.SetAnchors(anchor::kCenter, anchor::kCenter);
    box.SetAnchoredPosition(at);
    if (isRow) {
      at.x += box.LaidOutSize().x + kit::kTightGap;
    } else {
      at.y -= box.LaidOutSize().y + kit::kTightGap;
    }
  }
}

}  // namespace raxen
