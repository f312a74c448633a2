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

void NoticeLane::OnLateFrame() { PlaceToasts(); }

void NoticeLane::PlaceToasts() const {
  const IPopup* screen = PopupStack::Peek();
  ToastRoom room = screen != nullptr ? screen->RoomForToasts() : ToastRoom{};
  for (const Toast& toast : _toasts) {
    RectTransform& box = *toast.box;
    if (screen != nullptr) {
      if (!box.Object().ActiveInHierarchy()) continue;
      box.SetFitLimits({}, {std::min(toast.widest, room.width), RectTransform::kUnbounded});
      box.SetPivot(anchor::kTop);
      box.SetAnchors(anchor::kCenter, anchor::kCenter);
      box.SetAnchoredPosition(room.top);
      room.top.y -= box.LaidOutSize().y + kit::kTightGap;
    } else if (toast.place == ToastPlace::UnderPlate) {
      PinInCorner(box, anchor::kTopLeft, {kit::kMargin, -kUnderPlate}, kPlateWidth);
    } else {
      PinInCorner(box, anchor::kTop, {0, -kUnderBanners}, kBannerWidth);
    }
  }
}

}  // namespace raxen
