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

void PinInCorner(RectTransform& box, Vec2 point, Vec2 position, float widest) {
  box.SetFitLimits({}, {widest, RectTransform::kUnbounded});
  box.Pin(point, position, box.Size());
}

}  // namespace

kit::Node NoticeLane::PlaceBanner(kit::Node box, float width) {
  if (width > 0) return box.Width(width).At(anchor::kTop, 0, -kBannerTop);
  RectTransform& rect = box.At(anchor::kTop, 0, -kBannerTop).Transform();
  rect.SetFitsContent(false, false);
  rect.SetAnchors({0, 1}, {1, 1});
  rect.SetSize({-2 * kBannerSide, rect.Size().y});
  return box;
}

void NoticeLane::AddToast(RectTransform& box, ToastPlace place, float widest) {
  box.SetIgnoresLayout(true);
  box.SetFitsContent(true, true);
  box.SetSize({});
  _toasts.push_back({&box, place, widest});
  PlaceToasts();
}

void NoticeLane::ShowInTurn(SceneObject& banner, Action show) {
  const bool isShowingItself = _showing == &banner && banner.ActiveSelf();
  const bool isFree = (!_showing || !_showing->ActiveSelf()) && _waiting.empty();
  if (isShowingItself || isFree) {
    _showing = &banner;
    return show();
  }
  const auto turn = std::ranges::find(_waiting, &banner, [](const Turn& each) { return each.banner.Get(); });
  if (turn != _waiting.end()) {
    turn->show = std::move(show);
  } else {
    _waiting.push_back({&banner, std::move(show)});
  }
}

void NoticeLane::Withdraw(const SceneObject& banner) {
  std::erase_if(_waiting, [&banner](const Turn& each) { return each.banner == &banner; });
}

bool NoticeLane::IsWaiting(const SceneObject& banner) const {
  return std::ranges::any_of(_waiting, [&banner](const Turn& each) { return each.banner == &banner; });
}

void NoticeLane::OnLateFrame() {
  PlaceToasts();
  while ((!_showing || !_showing->ActiveSelf()) && !_waiting.empty()) {
    Turn next = std::move(_waiting.front());
    _waiting.pop_front();
    if (!next.banner) continue;
    _showing = next.banner;
    next.show();
  }
}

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
      PinInCorner(box, anchor::kTopRight, {-kit::kMargin, -kUnderGuide}, kGuideWidth);
    }
  }
}

}  // namespace raxen
