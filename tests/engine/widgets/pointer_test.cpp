/*
 * Sends presses, drags and wheel turns through the pointer and checks which widget answers, how
 * lists scroll and what a query finds. Buttons made by AddButton write their events to one shared
 * string, and Heard returns it and empties it, so an expectation covers what happened since the
 * previous call. AddList builds a scroll view of such buttons, where a drag has to compete with
 * their taps. Touch positions are canvas units, converted where a call wants the screen.
 */
#include "engine/widgets/button.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "engine/widgets/widget_query.h"
#include "support/widget_test.h"

namespace raxen {
namespace {

using testing::ElementsAre;

class PointerTest : public WidgetTest {
 protected:
  Button& AddButton(RectTransform& widget) {
    auto& button = Add<Button>(widget);
    button.OnPointerDown.Add([this] { _heard += "down "; });
    button.OnPointerUp.Add([this] { _heard += "up "; });
    button.OnClick.Add([this] { _heard += "click "; });
    return button;
  }

  /// A view 400 high in the middle of the screen, on `rows` buttons of 100.
  ScrollView& AddList(int rows) {
    auto& view = Add<ScrollView>(Box(root, {}, {400, 400}, "List"));
    Add<Column>(view.Content());
    for (int i = 0; i < rows; ++i) AddButton(Box(view.Content(), {}, {400, 100}, "Row"));
    return view;
  }

  std::string Heard() { return std::exchange(_heard, ""); }

 private:
  std::string _heard;
};

TEST_F(PointerTest, APressBubblesUpAndIsATapOnlyIfItEndsThereUndragged) {
  RectTransform& widget = Box(root, {}, {300, 100});
  Button& button = AddButton(widget);
  // Catches the touch but has no button of its own, so the press has to climb to the parent.
  Box(widget, {}, {50, 50}).SetCatchesTouches(true);

  Tap({});
  EXPECT_EQ(Heard(), "down up click ");
  // The first pull ends beyond the edge at 150. The second ends on the button, but after a drag of
  // 140.
  for (const Vec2 end : {Vec2{170, 0}, Vec2{0, 0}}) {
    Pull({140, 0}, end);
    Lift();
    EXPECT_EQ(Heard(), "down up ");
  }

  Press({149, 0});
  // Shrinking moves the edge from 150 to 144, so the finger at 149 is now outside without having
  // moved.
  widget.Object().SetLocalScale({0.96f, 0.96f});
  Lift();
  EXPECT_EQ(Heard(), "down up click ") << "a bounce must not lose the tap";

  button.SetInteractable(false);
  Tap({});
  EXPECT_EQ(Heard(), "down up ");
}

TEST_F(PointerTest, EveryPressIsReleasedWithoutATapWhenItIsInterrupted) {
  RectTransform& widget = Box(root, {}, {100, 100});
  AddButton(widget);
  RectTransform& cover = Box(root, {}, {500, 500});
  cover.SetCatchesTouches(true);
  const Action interruptions[] = {
      [&] { widget.Object().SetActive(false); },
      [&] { engine.SetFocus(false); },
      [&] { cover.Object().SetActive(true); },
  };
  for (const Action& interrupt : interruptions) {
    // Undoes the previous interruption; the cover is the later sibling and would otherwise take
    // the press.
    widget.Object().SetActive(true);
    cover.Object().SetActive(false);
    engine.SetFocus(true);
    Press({});
    interrupt();
    Lift();
    // The release comes once: the later lift must not add a second one.
    EXPECT_EQ(Heard(), "down up ");
  }

  cover.Object().SetActive(false);
  Press({});
  // The button is gone, so no release is heard, and the move and lift that follow must cope with a
  // pressed widget that no longer exists.
  widget.Object().Destroy();
  MoveTo({30, 0});
  Lift();
  EXPECT_EQ(Heard(), "down ");
}

TEST_F(PointerTest, GroupsAndOverlaysDecideWhatIsReached) {
  RectTransform& panel = Box(root, {}, {600, 600});
  auto& group = Add<CanvasGroup>(panel);
  RectTransform& target = Box(panel, {}, {100, 100});
  RectTransform& other = Box(panel, {200, 0}, {100, 100});
  std::vector<bool> looks;
  AddButton(target).OnInteractableChanged.Add([&](bool interactable) { looks.push_back(interactable); });
  AddButton(other);
  const auto hitAt = [](Vec2 point) { return Pointer::HitTest(Canvas::ToScreen(point)); };
  // The panel itself catches no touches, so a bare spot on it is a miss.
  EXPECT_EQ(hitAt({0, 200}), nullptr);

  group.SetInteractable(false);
  Tap({});
  group.SetInteractable(true);
  EXPECT_EQ(Heard(), "down up ");
  EXPECT_THAT(looks, ElementsAre(false, true));

  auto& overlay = Spawn<Canvas>(1);
  Add<TouchHole>(overlay.Transform()).SetHole(&target);
  // The overlay is in front, yet its hole lets the touch through to the target; beside the hole
  // the overlay takes it.
  EXPECT_EQ(hitAt({}), &target);
  EXPECT_EQ(hitAt({200, 0}), &overlay.Transform());
  overlay.SetSortOrder(-1);
  EXPECT_EQ(hitAt({200, 0}), &other);
  group.SetBlocksTouches(false);
  // The group now lets touches pass, and the overlay behind has its hole at this very spot, so
  // nothing is hit.
  EXPECT_EQ(hitAt({}), nullptr);
}

TEST_F(PointerTest, ADragScrollsInPlaceOfTappingAndCoastsUntilATouchStopsIt) {
  const ScrollView& view = AddList(100);
  Pull({0, -150}, {0, 150});
  EXPECT_NEAR(view.Offset(), 300, 0.01);
  Lift();
  EXPECT_EQ(Heard(), "down up ");

  RunFrames(5);
  // The tap lands while the list is coasting, so it stops the list and the row under it hears
  // nothing, not even a press.
  Tap({});
  const float stoppedAt = view.Offset();
  RunSeconds(1);
  EXPECT_GT(stoppedAt, 400);
  EXPECT_EQ(view.Offset(), stoppedAt);
  EXPECT_EQ(Heard(), "");
}

TEST_F(PointerTest, AListSpringsBackFromItsEndsAndStandsStillWhileSwitchedOff) {
  ScrollView& view = AddList(10);
  Pull({0, 150}, {0, -150});
  // The pull of 300 past the start meets resistance: the list follows, but by less than half.
  EXPECT_THAT(view.Offset(), testing::AllOf(testing::Lt(-30), testing::Gt(-150)));
  Lift();
  RunSeconds(1);
  EXPECT_EQ(view.Offset(), 0);

  view.SetEnabled(false);
  Pull({0, -150}, {0, 150});
  Lift();
  EXPECT_EQ(view.Offset(), 0);
}

TEST_F(PointerTest, WheelBarAndCodeScrollWithinTheContent) {
  ScrollView& view = AddList(10);
  view.AddBar(nullptr, {}, 10);
  const auto rows = view.Content().Object().Children();
  MoveTo({});
  Send({.type = InputEvent::Type::Wheel, .wheel = {0, -50}});
  RunSeconds(1);
  // Ten rows of 100 in a view of 400 leave 600 to scroll, and the wheel stops there.
  EXPECT_EQ(view.Offset(), 600);

  // The bar's thumb is 400 / 1000 of the view, 160, so it travels 240 for the 600. Dragging it up
  // by 120 takes 300 off.
  Pull({195, -150}, {195, -30});
  Lift();
  EXPECT_NEAR(view.Offset(), 300, 0.01);

  view.Object().SetLocalScale({});  // As while its popup opens.
  view.ScrollTo(RectTransform::Of(*rows[6]));
  // Row 6 spans 600 to 700 and is centred: 650 - 200 = 450. The view's zero scale must not enter
  // into this.
  EXPECT_EQ(view.Offset(), 450);
  for (int i = 5; i < 10; ++i) rows[i]->SetActive(false);
  // Five rows are left, 500 high, so the offset is pulled back to the new end.
  EXPECT_EQ(view.Offset(), 100);
}

TEST_F(PointerTest, ScriptsFindWhatIsVisibleByAnyNameAndLearnWhenItIsCovered) {
  ScrollView& view = AddList(100);
  view.ScrollTo(80);
  RectTransform& first = RectTransform::Of(*view.Content().Object().Children()[0]);
  first.AddName("_btnEnter");
  first.AddName("OnClickEnter");
  Add<Text>(first.CreateChild("Label"), "<b>입장</b>");

  // The view shows 80 to 480 of the content: the last 20 of row 0, three whole rows and most of
  // row 4.
  EXPECT_EQ(WidgetQuery::Find("Row").size(), 5u);
  EXPECT_TRUE(WidgetQuery::Find("Content/List/Row").empty());
  // A path may skip levels, here Content, and use an added name, but its parts must come in order,
  // as the empty result above shows. The result still carries the full path with the widget's
  // first name.
  const auto found = WidgetQuery::Find("Canvas/List/OnClickEnter");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].path, "Canvas/List/Content/Row");
  EXPECT_EQ(found[0].text, "입장");
  EXPECT_TRUE(found[0].interactable);
  EXPECT_NEAR(found[0].screenRect.Height(), 20 * Canvas::Scale(), 0.01);

  RectTransform& cover = Box(root, {}, {100, 1000});
  cover.SetCatchesTouches(true);
  // The cover hides the row's middle but not its sides, so the query has to offer a point beside
  // it. Once the cover fills the canvas there is none.
  Tap(Canvas::FromScreen(WidgetQuery::TouchPoint(found[0]).value()));
  EXPECT_EQ(Heard(), "down up click ");
  cover.Fill();
  EXPECT_FALSE(WidgetQuery::TouchPoint(found[0]));
}

}  // namespace
}  // namespace raxen
