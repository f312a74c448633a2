/*
 * Plays taps, drags and keys into toggles, a slider, an input field and a dropdown, then checks
 * their values and what their listeners heard. Positions are canvas units with the origin at the
 * middle of the screen, so a tap at {0, 0} meets a widget boxed at the root's centre. Listeners
 * append to a local string or vector, which exposes the order of notifications as well as unwanted
 * ones.
 */
#include "engine/widgets/dropdown.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "engine/widgets/widget_query.h"
#include "support/widget_test.h"

namespace raxen {
namespace {

using testing::ElementsAre;
using ControlsTest = WidgetTest;

TEST_F(ControlsTest, AToggleGroupKeepsOneOnAndCanBeSetQuietly) {
  auto& group = Add<ToggleGroup>(root);
  std::string heard;
  const auto addToggle = [&](std::string name, float x) -> Toggle& {
    auto& toggle = Add<Toggle>(Box(root, {x, 0}, {100, 100}));
    toggle.SetGroup(&group);
    toggle.OnValueChanged.Add([&heard, name](bool isOn) { heard += name + (isOn ? "+" : "-"); });
    return toggle;
  };
  Toggle& a = addToggle("a", 0);
  Toggle& b = addToggle("b", 200);
  SceneObject& mark = b.Object().CreateChild("Mark");
  b.SetLooks(&mark);

  // The second tap hits the toggle that is already on, which the group keeps on without a
  // notification. The third turns a off before b goes on.
  for (const float x : {0, 0, 200}) Tap({x, 0});
  EXPECT_EQ(heard, "a+a-b+");
  EXPECT_TRUE(mark.ActiveSelf());

  b.Object().SetActive(false);
  // Quiet still means that the group acts: b goes off and its mark is hidden, although b is
  // inactive and nobody is told.
  a.SetIsOnWithoutNotify(true);
  EXPECT_EQ(heard, "a+a-b+");
  EXPECT_FALSE(b.IsOn() || mark.ActiveSelf());

  // A locked tab sends the choice back.
  b.OnValueChanged.Add([&](bool isOn) { a.SetIsOn(a.IsOn() || isOn); });
  // The listener runs inside this call and turns a back on, which turns b off and calls the
  // listener again with false. There a.IsOn() is already true, so the nested call changes nothing
  // and the exchange ends.
  b.SetIsOn(true);
  EXPECT_TRUE(a.IsOn() && !b.IsOn());
}

TEST_F(ControlsTest, ASliderIsAGaugeUntilItHasAHandle) {
  RectTransform& track = Box(root, {}, {400, 60});
  auto& slider = Add<Slider>(track);
  auto& fill = Add<Image>(track);
  slider.SetFill(&fill);
  slider.SetRange(10, 20);
  EXPECT_FALSE(Pointer::IsOverUi(Canvas::ToScreen({})));

  RectTransform& handle = Box(track, {}, {60, 60});
  slider.SetHandle(&handle);
  // The handle's centre travels the whole 400 of the track: (100 + 200) / 400 is 0.75, so 17.5
  // between 10 and 20.
  Tap({100, 0});
  EXPECT_NEAR(slider.Value(), 17.5, 0.001);
  EXPECT_NEAR(fill.FillAmount(), 0.75, 0.001);
  EXPECT_THAT(handle.CanvasRect(), IsRect(70, -30, 130, 30));

  // Slide to unlock: a tap at the end is not enough, and the handle goes back when it is let go.
  slider.SetJumpsToPress(false);
  // Clamped to the lower end of the range, 10, which puts the handle at -200 for the pull below.
  slider.SetValue(0);
  slider.OnPointerUp.Add([&] { slider.SetValue(0); });
  Press({190, 0});
  EXPECT_EQ(slider.Value(), 10);
  Pull({-200, 0}, {300, 90});
  EXPECT_EQ(slider.Value(), 20);
  Lift();
  EXPECT_EQ(slider.Value(), 10);
}

TEST_F(ControlsTest, AnInputFieldEditsWholeCharactersAndKeepsToItsKind) {
  auto& field = Add<InputField>(Box(root, {}, {400, 80}));
  auto& label = Add<Text>(field.Transform().CreateChild("Label").Fill());
  field.SetLabel(label);
  std::vector<std::string> ended;
  field.OnEndEdit.Add([&](const std::string& text) { ended.push_back(text); });
  const auto type = [&](std::string text) { Send({.type = InputEvent::Type::Text, .text = std::move(text)}); };
  const auto hit = [&](Key key) { Send({.type = InputEvent::Type::KeyDown, .key = key}); };

  type("unheard");
  Tap({});
  type("가나다");
  // The caret steps back over one whole character, so Backspace removes the middle one, though
  // each takes three bytes in UTF-8. The typed tag then goes in between and is shown as plain
  // text.
  hit(Key::Left);
  hit(Key::Backspace);
  type("<b>");
  EXPECT_EQ(label.PlainText(), "가<b>다");
  hit(Key::Enter);

  field.SetText("5");
  field.SetKind(InputKind::Decimal);
  field.SetCharacterLimit(5);
  // A tap at the left edge puts the caret before the 5. The x, the second minus and the second dot
  // are refused, and after "-1.2" the text with its 5 has five characters, so 3 and 4 no longer
  // fit.
  Tap({-190, 0});
  type("-1x-..234");
  Tap({0, 300});
  EXPECT_THAT(ended, ElementsAre("가<b>다", "-1.25"));
}

TEST_F(ControlsTest, ADropdownOpensOnScreenAndClosesOnAChoiceOrATapOutside) {
  auto& dropdown = Add<Dropdown>(Box(root, {0, -480}, {300, 72}));
  auto& caption = Add<Text>(dropdown.Transform());
  dropdown.SetCaption(caption);
  dropdown.SetOptions({"idle", "run", "attack"});
  std::vector<int> chosen;
  dropdown.OnValueChanged.Add([&](int index) { chosen.push_back(index); });

  Tap({0, -480});
  const auto options = WidgetQuery::Find("Option");
  ASSERT_EQ(options.size(), 3u);
  Tap(Canvas::FromScreen(options[2].screenRect.Center()));
  EXPECT_EQ(caption.GetText(), "attack");
  EXPECT_FALSE(dropdown.IsOpen());

  Tap({0, -480});
  Tap({800, 0});
  EXPECT_FALSE(dropdown.IsOpen());
  // Resets the value to 0 without notifying, so the list of choices still holds just the 2.
  dropdown.ClearOptions();
  EXPECT_EQ(dropdown.Value(), 0);
  EXPECT_THAT(chosen, ElementsAre(2));
}

}  // namespace
}  // namespace raxen
