/*
 * Turns a named Spot into a touch at a point on the screen. Tap and HoldWhile both go through
 * Reach, which waits until the control exists, has been scrolled into view and lies still, and
 * then leave a short pause for the game to respond. Waiting, scrolling and closing screens have
 * limits, so a stuck screen ends in an exception and not in an endless loop.
 */
#include "hands.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/core/numeric.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/scroll_view.h"
#include "ui/framework/popup_stack.h"
#include "ui/guide/ui_tutorial.h"

namespace raxen {
namespace {

constexpr double kPauseAfterTouch = 0.25;
/// A summon's reveal is the longest that a screen keeps its buttons back.
constexpr double kPatience = 40;
constexpr double kLongestHold = 20;
constexpr int kMostWheelTurns = 40;
constexpr int kMostBackPresses = 10;

// A screen that is not up gives an empty list, so Count returns 0 and Locate null.
std::vector<RectTransform*> Namesakes(std::string_view screen, std::string_view name) {
  const auto root = Finger::Find(screen);
  if (!root) return {};
  auto widgets = root->widget->Object().GetComponentsInChildren<RectTransform>();
  std::erase_if(widgets, [name](const RectTransform* widget) { return !widget->HasName(name); });
  return widgets;
}

RectTransform* Locate(const Spot& spot) {
  const auto widgets = Namesakes(spot.screen, spot.name);
  return HasIndex(widgets, spot.nth) ? widgets[spot.nth] : nullptr;
}

std::optional<Vec2> TouchPoint(const Spot& spot, const RectTransform& widget) {
  for (const VisibleWidget& visible : WidgetQuery::Find(spot.name)) {
    // Compared by address, because several visible controls may share the name.
    if (visible.widget == &widget) return WidgetQuery::TouchPoint(visible);
  }
  return std::nullopt;
}

}  // namespace

void Hands::Tap(const Spot& spot) {
  _finger.Tap(Reach(spot));
  _finger.Wait(kPauseAfterTouch);
}

void Hands::HoldWhile(const Spot& spot, const std::function<bool()>& isWanted) {
  // Asked before reaching, so an unwanted hold neither scrolls nor waits for the control.
  if (!isWanted()) return;
  _finger.HoldWhile(Reach(spot), isWanted, kLongestHold);
  _finger.Wait(kPauseAfterTouch);
}

void Hands::CloseScreens(int keep) {
  for (int presses = 0; PopupStack::Count() > keep; ++presses) {
    if (presses == kMostBackPresses) throw std::runtime_error("a screen does not close");
    _finger.Press(Key::Escape);
    _finger.Wait(kPauseAfterTouch);
  }
}

int Hands::Count(std::string_view screen, std::string_view name) { return CountOf(Namesakes(screen, name)); }

Vec2 Hands::Reach(const Spot& spot) {
  std::optional<Vec2> point;
  std::optional<Rect> lastPlace;
  const auto isReady = [&] {
    // Checked on every look, since the tutorial can start while he waits.
    if (UI_Tutorial::Instance().AskedTarget() != nullptr) throw TutorialCutsIn();
    const RectTransform* widget = Locate(spot);
    if (widget == nullptr) return false;
    ScrollTo(*widget);
    // At rest means the same rectangle on two looks in a row; the first look has nothing to
    // compare with and fails.
    const bool isAtRest = std::exchange(lastPlace, widget->ScreenRect()) == widget->ScreenRect();
    if (isAtRest) point = TouchPoint(spot, *widget);
    return point.has_value();
  };
  if (_finger.WaitUntil(isReady, kPatience, 3)) return *point;
  throw std::runtime_error(fmt::format("{}/{}#{} is {}", spot.screen, spot.name, spot.nth,
                                       Locate(spot) == nullptr ? "missing" : "out of reach"));
}

void Hands::ScrollTo(const RectTransform& widget) {
  const ScrollView* list = widget.Object().GetComponentInParent<ScrollView>();
  for (int turns = 0; list != nullptr && turns < kMostWheelTurns; ++turns) {
    const Rect view = list->Transform().ScreenRect();
    const Vec2 middle = widget.ScreenRect().Center();
    const bool isBefore = middle.y > view.max.y || middle.x < view.min.x;
    const bool isBeyond = middle.y < view.min.y || middle.x > view.max.x;
    // The middle of the control decides, so one that is partly cut off can count as in view.
    if (!isBefore && !isBeyond) return;
    _finger.Wheel(view.Center(), isBefore ? 1 : -1);
    // Gives the list time to move before its place is measured again.
    _finger.RunFrames(6);
  }
}

}  // namespace raxen
