#include "ui/guide/ui_tutorial.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/platform/time.h"
#include "engine/widgets/control.h"
#include "engine/widgets/pointer.h"
#include "engine/widgets/text.h"
#include "engine/widgets/widget_tree.h"
#include "framework/format.h"
#include "gamedata/save/guide_data.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/spec/localize.h"
#include "gamedata/spec/spec_rows.h"
#include "ui/framework/notice_lane.h"
#include "ui/framework/ui_popup_ok.h"
#include "ui/guide/guide_manager.h"
#include "ui/kit/kit.h"

namespace raxen {

namespace {

/// By BalloonPosition: how far the balloon stands from the target's middle, where 1 is just clear of the arrow.
constexpr Vec2 BalloonPositions[] = {{0, 1},    {1, 0},      {0, -1},    {-1, 0},   {-0.5f, 1},
                                     {0.5f, 1}, {-0.5f, -1}, {0.5f, -1}, {1.4f, 0}, {-1.4f, 0}};
/// Beyond the named sides: farther along above or below it, then beside, over or under the target as far as the screen
/// allows.
constexpr Vec2 kFartherOut[] = {{-1.5f, 1}, {1.5f, 1},   {-1.5f, -1}, {1.5f, -1}, {0, 2},  {0, -2}, {-1.5f, 2},
                                {1.5f, 2},  {-1.5f, -2}, {1.5f, -2},  {-99, 0},   {99, 0}, {0, 99}, {0, -99}};
constexpr float kRoomForArrow = 164;
/// The arrow's icon across and along the way it points.
constexpr Vec2 kArrowSize = {96, 112};
constexpr float kSkipOverhang = 52;
/// The widths that a balloon may take, as wide as its words up to each.
constexpr float kBalloonWidths[] = {700, 520, 400};
constexpr std::tuple kCoversNothing{0.0f, false, 0};
/// Between the places tried for a balloon that no side of its target leaves free.
constexpr float kSearchStep = 24;
constexpr float kArrowGap = 20;
constexpr float kBobHeight = 22;
constexpr double kBobTime = 0.55;
constexpr float kFadeTime = 0.2f;
/// How long an explaining balloon stays: time to find it, and then to read each letter.
constexpr float kTimeToNotice = 2;
constexpr float kSecondsPerLetter = 0.06f;

float Along(Vec2 offset, Vec2 direction) { return offset.x * direction.x + offset.y * direction.y; }

float Area(const Rect& rect) { return rect.IsEmpty() ? 0 : rect.Size().x * rect.Size().y; }

/// The words and controls that show on the screen that holds `target` and on those over it, but for the target's own.
/// None when the target is not on a screen.
std::vector<Rect> ScreenMarks(const SceneObject& target) {
  const SceneObject* screen = &target;
  while (screen->Parent() != nullptr && screen->Parent()->Parent() != nullptr) screen = screen->Parent();
  const SceneObject* canvas = screen->Parent();
  std::vector<Rect> marks;
  if (canvas == nullptr || canvas->Name() != "Screens") return marks;
  // A gauge, which takes no touches, tells by its words.
  const auto isTouchable = [](const Control* control) {
    return control != nullptr && control->IsInteractable() && control->Transform().CatchesTouches();
  };
  // What shows of each, for what a list has scrolled away is not there to read.
  WidgetTree::ForEachVisible([&](RectTransform& widget, const Rect& shown) {
    const SceneObject& object = widget.Object();
    if (object.IsWithin(target) || target.IsWithin(object)) return;
    const SceneObject* top = &object;
    while (top->Parent() != nullptr && top->Parent() != canvas) top = top->Parent();
    if (top->Parent() != canvas || top->SiblingIndex() < screen->SiblingIndex()) return;
    if (isTouchable(object.GetComponent<Control>())) return marks.push_back(shown);
    // A word counts by its letters, as a short one in a wide box leaves most of the box free; a control's own words
    // count with it, as one.
    const Text* words = object.GetComponent<Text>();
    if (words == nullptr || !words->Enabled() || words->GetText().empty()) return;
    if (isTouchable(object.GetComponentInParent<Control>())) return;
    const Rect letters = words->LettersCanvasRect().Intersection(shown);
    if (!letters.IsEmpty()) marks.push_back(letters);
  });
  return marks;
}

/// The skip button sticks out on the edge of the balloon that faces away from the target, where no hasty tap lands.
bool IsBelow(Vec2 offset) { return offset.y < 0; }

int CountCovered(const Rect& rect, std::span<const Rect> marks) {
  return static_cast<int>(
      std::ranges::count_if(marks, [&rect](const Rect& mark) { return !rect.Intersection(mark).IsEmpty(); }));
}

/// The step of the gold growth flows at which the levels are bought.
constexpr int kBuyingStep = 1;

}  // namespace

void UI_TutorialBalloon::SetDescription(std::string_view desc) {
  _txtDiscription->SetText(desc);
  Localize::SetLocalizeFont(*_txtDiscription);
}

std::string_view UI_TutorialBalloon::Description() const { return _txtDiscription->GetText(); }

void UI_Tutorial::Hide() {
  KeepNoticesOffArrow(std::nullopt);
  TutorialObject->SetActive(false);
  ImgTouchBlocker->Object().SetActive(false);
  TutorialBalloon->Object().SetActive(false);
  SkipButton->SetActive(false);
}

void UI_Tutorial::ShowArrow() {
  TutorialObject->SetActive(true);
  ImgTouchBlocker->Object().SetActive(true);
}

void UI_Tutorial::ShowBalloon() {
  TutorialObject->SetActive(true);
  TutorialBalloon->Object().SetActive(true);
}

void UI_Tutorial::SetGuide(const GuideStep& step, int guideIndex, int stepIndex) {
  _guideIndex = guideIndex;
  _stepIndex = stepIndex;
  _target = step.Target;
  _balloonPosition = step.BalloonPosition;
  _findSubject = step.FindSubject;
  _isWaiting = step.WaitForClear;
  _arrowSide = step.ArrowRotation;
  _balloonShownFor = 0;
  ImgTouchBlocker->SetHole(_target.Get());
  ImgTouchBlocker->Transform().SetCatchesTouches(!_isWaiting);
  TutorialArrowRotate->SetActive(step.ArrowRotation != ArrowRotation::Hide);
  TutorialArrowRotate->SetLocalRotation(static_cast<float>(step.ArrowRotation));
}

void UI_Tutorial::SetDescription() {
  const GuideData& guides = PlayerDataManager::GuideData();
  const SpecGuideQuest* guide = guides.CurrentGuide();
  if (guide == nullptr) return;

  std::string text = Localize::GetString(Format("Guide_{0}_{1}", _guideIndex, _stepIndex));
  const bool isGoldGrowth =
      guide->type == Enum_GuideType::Guide_GoldGrowth_Damage || guide->type == Enum_GuideType::Guide_GoldGrowth_Health;
  if (isGoldGrowth && _stepIndex == kBuyingStep) {
    text += Format(" ({0}/{1})", guides.GetProgress(), guide->requireProgress);
  }
  TutorialBalloon->SetDescription(text);
}

void UI_Tutorial::SetDescription(std::string_view key) {
  const std::string text = Localize::GetString(key);
  if (text != key) TutorialBalloon->SetDescription(text);
}

void UI_Tutorial::SkipTutorial() {
  UI_Popup_OK::Instance().Open(
      Localize::GetString("UIPopup_Guide_Skip"), Localize::GetString("UIPopup_Guide_SkipDesc"),
      [] { GuideManager::Instance().StopGuide(); }, [] {});
}

const RectTransform* UI_Tutorial::AskedTarget() const {
  return TutorialArrow->ActiveInHierarchy() && _canvasGroup->Alpha() >= 1 && !_isWaiting ? _target.Get() : nullptr;
}

const RectTransform* UI_Tutorial::ShownTarget() const {
  return TutorialObject->ActiveInHierarchy() && _canvasGroup->Alpha() > 0 ? _target.Get() : nullptr;
}

void UI_Tutorial::OnCreate() {
  SingletonBehaviour::OnCreate();
  Hide();
}

void UI_Tutorial::OnLateFrame() {
  const bool isShown = TutorialObject->ActiveSelf() && IsTargetWithinReach();
  _canvasGroup->SetBlocksTouches(isShown);
  _canvasGroup->SetAlpha(isShown ? _canvasGroup->Alpha() + Time::UnscaledDelta() / kFadeTime : 0);
  if (!isShown) return KeepNoticesOffArrow(std::nullopt);

  const Rect target = _target->CanvasRect();
  const Rect extent = ExtentOf(target);
  const std::vector<Rect> marks = ScreenMarks(_target->Object());
  const bool hasArrow = _arrowSide != ArrowRotation::Hide;
  const Rect arrow = hasArrow ? ArrowBox(target, extent, _arrowSide) : Rect{};
  KeepNoticesOffArrow(hasArrow ? std::optional(arrow) : std::nullopt);
  PlaceArrow(target, extent);
  PlaceBalloon(extent, marks, arrow);
  TimeBalloon();
}

void UI_Tutorial::KeepNoticesOffArrow(std::optional<Rect> arrow) {
  if (NoticeLane* notices = NoticeLane::TryGetInstance()) notices->SetLessonArrow(arrow);
}

void UI_Tutorial::TimeBalloon() {
  SceneObject& balloon = TutorialBalloon->Object();
  if (!_isWaiting || !balloon.ActiveSelf()) return;
  const std::string_view text = TutorialBalloon->Description();
  const auto letters = static_cast<float>(std::ranges::count_if(text, [](char c) { return (c & 0xC0) != 0x80; }));
  _balloonShownFor += Time::UnscaledDelta();
  if (_balloonShownFor >= kTimeToNotice + letters * kSecondsPerLetter) balloon.SetActive(false);
}

bool UI_Tutorial::IsTargetWithinReach() const {
  if (!_target || !_target->Object().ActiveInHierarchy()) return false;
  const auto* control = _target->GetComponent<Control>();
  if (control != nullptr && !control->IsInteractable()) return false;

  // The skip button may still lie where the step before left it, so the overlay is taken out of this test.
  _canvasGroup->SetBlocksTouches(false);
  const RectTransform* hit = Pointer::HitTest(_target->ScreenRect().Center());
  return hit != nullptr && hit->Object().IsWithin(_target->Object());
}

float UI_Tutorial::ArrowReach(const Rect& target, const Rect& extent, ArrowRotation side) {
  const Vec2 towards = Vec2::AtAngle(static_cast<float>(side) - 90);
  const Vec2 middle = target.Center();
  float reach = 0;
  for (const Vec2 corner :
       {extent.min, extent.max, Vec2{extent.min.x, extent.max.y}, Vec2{extent.max.x, extent.min.y}}) {
    reach = std::max(reach, Along(corner - middle, towards));
  }
  return reach + kArrowGap;
}

Rect UI_Tutorial::ArrowBox(const Rect& target, const Rect& extent, ArrowRotation side) {
  // The arrow stands on the side it points from (a rotation of 0 puts it below), and bobs away from the target.
  const Vec2 towards = Vec2::AtAngle(static_cast<float>(side) - 90);
  const float length = kArrowSize.y + kBobHeight;
  const Vec2 middle = target.Center() + towards * (ArrowReach(target, extent, side) + length / 2);
  const Vec2 half = Vec2{std::abs(towards.x) * length + std::abs(towards.y) * kArrowSize.x,
                         std::abs(towards.y) * length + std::abs(towards.x) * kArrowSize.x} /
                    2;
  return {middle - half, middle + half};
}

void UI_Tutorial::PlaceArrow(const Rect& target, const Rect& extent) {
  RectTransform::Of(*TutorialArrow).SetCanvasPosition(target.Center());
  const auto bob = static_cast<float>(std::abs(std::sin(Time::RealNow() * std::numbers::pi / kBobTime)));
  _pointer->SetAnchoredPosition({0, -(ArrowReach(target, extent, _arrowSide) + bob * kBobHeight)});
}

Rect UI_Tutorial::ExtentOf(const Rect& target) const {
  // The words of the target itself ("RAXEN!" over the gauge, the name over a switch) stay readable.
  Rect extent = target;
  for (const Text* words : _target->Object().GetComponentsInChildren<Text>()) {
    if (!words->Enabled() || words->GetText().empty()) continue;
    const Rect rect = RectTransform::Of(words->Object()).CanvasRect();
    extent = {{std::min(extent.min.x, rect.min.x), std::min(extent.min.y, rect.min.y)},
              {std::max(extent.max.x, rect.max.x), std::max(extent.max.y, rect.max.y)}};
  }
  return extent;
}

UI_Tutorial::BalloonPlace UI_Tutorial::ChooseBalloonPlace(const BalloonInputs& inputs) {
  RectTransform& balloon = RectTransform::Of(TutorialBalloon->Object());
  const Rect& target = inputs.target;
  const Rect& kept = inputs.kept;
  const Rect& arrow = inputs.arrow;
  const Rect& bounds = inputs.bounds;
  const std::span<const Rect> marks = inputs.marks;
  const std::span<const Rect> readable = inputs.readable;

  const auto placeAt = [&](float width) {
    balloon.SetFitLimits({}, {width, RectTransform::kUnbounded});
    const Vec2 half = balloon.LaidOutSize() / 2;
    const Vec2 clearance = target.Size() / 2 + half + Vec2{kRoomForArrow, kRoomForArrow};
    const Vec2 limit = bounds.Grown(-kit::kMargin).max - half;
    const auto standing = [&](Vec2 offset) {
      const Vec2 wanted = target.Center() + offset * clearance;
      return Vec2{std::clamp(wanted.x, -limit.x, limit.x), std::clamp(wanted.y, -limit.y, limit.y)};
    };
    const auto coveredAt = [&](Vec2 middle, bool isUnder) {
      Rect rect{middle - half, middle + half};
      if (isUnder) {
        rect.min.y -= kSkipOverhang;
      } else {
        rect.max.y += kSkipOverhang;
      }
      float area = Area(rect.Intersection(target)) + Area(rect.Intersection(kept)) + Area(rect.Intersection(arrow));
      for (const Rect& box : readable) area += Area(rect.Intersection(box));
      // Over a screen the balloon leaves its words and controls readable too, where a place that keeps all the rest
      // free does, or else covers as few of them as it can. A skip button that sticks out past the edge of the view
      // is out of reach.
      const bool isOut = Area(rect.Intersection(bounds)) < Area(rect);
      return std::tuple{area, isOut, CountCovered(rect, marks)};
    };
    const auto covered = [&](Vec2 offset) { return coveredAt(standing(offset), IsBelow(offset)); };
    // Of the sides that cover the least, the asked one, then the named ones, then those farther out; of those that
    // cover as little of the rest, the first that covers nothing of the screen, where one does.
    Vec2 chosen = BalloonPositions[static_cast<int>(inputs.asked)];
    auto least = covered(chosen);
    for (const std::span<const Vec2> sides :
         {std::span<const Vec2>{BalloonPositions}, std::span<const Vec2>{kFartherOut}}) {
      for (const Vec2 offset : sides) {
        if (least == kCoversNothing) break;
        const auto cover = covered(offset);
        if (cover < least) {
          chosen = offset;
          least = cover;
        }
      }
    }
    BalloonPlace place{width, standing(chosen), chosen};
    // Over a screen whose words leave no side free, the free place nearest to the target, where there is one.
    if (least == kCoversNothing || marks.empty()) return std::pair{place, least};
    float nearest = std::numeric_limits<float>::infinity();
    for (float y = -limit.y; y <= limit.y; y += kSearchStep) {
      for (float x = -limit.x; x <= limit.x; x += kSearchStep) {
        const Vec2 middle{x, y};
        const float distance = (middle - target.Center()).Length();
        const bool isUnder = middle.y < target.Center().y;
        if (distance >= nearest || coveredAt(middle, isUnder) != kCoversNothing) continue;
        nearest = distance;
        place = {width, middle, isUnder ? Vec2{0, -1} : Vec2{0, 1}};
        least = kCoversNothing;
      }
    }
    return std::pair{place, least};
  };

  // At its full width first; over a screen, whose words leave little room, narrower and so taller where that finds
  // a place that covers less.
  auto [best, least] = placeAt(kBalloonWidths[0]);
  for (const float width : std::span{kBalloonWidths}.subspan(1)) {
    if (marks.empty() || least == kCoversNothing) break;
    const auto [place, cover] = placeAt(width);
    if (cover < least) {
      best = place;
      least = cover;
    }
  }
  return best;
}

void UI_Tutorial::PlaceBalloon(const Rect& target, std::span<const Rect> marks, const Rect& arrow) {
  RectTransform& balloon = RectTransform::Of(TutorialBalloon->Object());
  const RectTransform* subject = _findSubject ? _findSubject() : nullptr;
  const Rect kept = subject != nullptr ? subject->CanvasRect() : Rect{};
  // The notices, the guide's card and the HUD's controls that show. One that holds the target counts by its other
  // parts, which a balloon beside the target may still leave free.
  std::vector<Rect> readable;
  if (const NoticeLane* notices = NoticeLane::TryGetInstance()) readable = notices->ShownBoxes();
  BalloonInputs inputs{target,
                       kept,
                       arrow,
                       Canvas::Bounds(),
                       {marks.begin(), marks.end()},
                       std::move(readable),
                       _balloonPosition,
                       std::string(TutorialBalloon->Description())};
  if (!_isBalloonPlaced || inputs != _balloonInputs) {
    _balloonPlace = ChooseBalloonPlace(inputs);
    _balloonInputs = std::move(inputs);
    _isBalloonPlaced = true;
  }
  const BalloonPlace& best = _balloonPlace;
  balloon.SetFitLimits({}, {best.width, RectTransform::kUnbounded});
  balloon.SetCanvasPosition(best.middle);
  const Vec2 chosen = best.offset;

  const float y = IsBelow(chosen) ? -kSkipOverhang : kSkipOverhang;
  RectTransform& skip = RectTransform::Of(*SkipButton);
  skip.Pin(IsBelow(chosen) ? anchor::kBottomRight : anchor::kTopRight, {-kit::kGap, y}, skip.Size());
}

}  // namespace raxen
