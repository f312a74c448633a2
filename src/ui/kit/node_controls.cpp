// The controls that a node can hold.

#include "engine/async/waits.h"
#include "engine/render/sprite.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/input_field.h"
#include "ui/framework/ui_button_touching.h"
#include "ui/framework/ui_touch_bounce.h"
#include "ui/framework/ui_touch_sound.h"
#include "ui/kit/kit.h"

namespace raxen::kit {
namespace {

// Turns nodes into things that the player can press, switch, drag or type into. AddControl puts
// the control on the node, gives it to the caller's field and wires up its feedback; Connect then
// names the node after the handler and subscribes the handler to one of the control's signals. The
// button variants are built on the two Button overloads, and those on Tap, so a change to Tap
// reaches them too. Tabs and toggle buttons share AddLitToggle, and inputs and dropdowns share
// AddEntryBox.
constexpr Color kDull = {0.8f, 0.78f, 0.84f};
/// A button's face sits above its ledge.
constexpr Edges kFacePadding = {kGap + 4, kTightGap, kGap + 4, kTightGap + 6};
constexpr float kKnobSize = 56;

/// A toggle that only code switches.
class TabToggle final : public Toggle {
  void Operate(const PointerEvent& /*event*/) override {}
};

// The handler's name is set after the field's name that AddControl gave the node, and even when
// the handler has no call. An empty call is not subscribed, so a control may be made with {} as
// its handler.
template <class... Value, class... Raised>
void Connect(Node node, Signal<Raised...>& signal, Handler<Value...> handler) {
  node.Named(handler.name);
  if (handler.call) signal.Add(std::move(handler.call));
}

/// Gives a widget a control, and with it the bounce, the click and the dull look.
template <class T, class Bound>
T& AddControl(Node node, Field<Bound> field) {
  // T may be a subclass of the field's type: a tab makes a TabToggle and hands it to a
  // Field<Toggle>.
  T& control = node.Object().AddComponent<T>();
  field.Set(control);
  node.Named(field.Name()).template With<UI_TouchSound>();
  node.Object().AddComponent<UI_TouchBounce>().m_Button = &control;
  // The CanvasGroup is made at the first change if there is none; the tint of Color{} takes the
  // dull look off again.
  control.OnInteractableChanged.Add([&object = node.Object()](bool isInteractable) {
    object.GetOrAddComponent<CanvasGroup>().SetTint(isInteractable ? Color{} : kDull);
  });
  return control;
}

Node AddFace(Node parent, Tone tone) {
  const Node face = parent.Box("Button").With<Image>(SpriteOf(tone)).Height(kButtonHeight);
  return face.AsRow(kTightGap).Padding(kFacePadding).Align(anchor::kCenter);
}

/// A button face that takes on `lit` while its toggle is on.
template <class T>
T& AddLitToggle(Node face, Field<Toggle> field, std::string_view key, Tone lit) {
  T& toggle = AddControl<T>(face, field);
  // The off look is fixed to Plum, so the caller has to make the face in Plum too; otherwise it
  // would lose its first colour once the toggle had been on and off.
  toggle.OnLookChanged.Add([image = face.Object().GetComponent<Image>(), lit](bool isOn) {
    image->SetSprite(SpriteOf(isOn ? lit : Tone::Plum));
  });
  if (!key.empty()) face.Label(Type::Number, key);
  return toggle;
}

/// A tap is delivered after its release, so whoever sums a press up has to wait for the end of the frame.
Task<> CallAtEndOfFrame(Handle<Control> control, Action call) {
  co_await EndOfFrame();
  // The control may be gone after the wait; the handle then tests false and the call is dropped.
  if (control) call();
}

// Sets caption to the new text, for the caller to pass on to its widget. The text grows to fill
// the row, so what is added later, such as the dropdown's arrow, ends up at the right.
Node AddEntryBox(Node parent, std::string name, raxen::Text*& caption) {
  const Node box = parent.Box(std::move(name)).Backed(Shape::Well).Height(kTouchHeight).AsRow().Padding(kWideGap, 0);
  caption = box.Literal(Type::Body, "").Grow().Align(anchor::kLeft).Object().GetComponent<raxen::Text>();
  return box;
}

}  // namespace

Node Node::Tap(Handler<> onClick, Field<raxen::Button> field) const {
  Connect(*this, AddControl<raxen::Button>(*this, field).OnClick, std::move(onClick));
  return *this;
}

Node Node::OnDown(Handler<> onDown) const {
  // Takes the button that Tap made, or adds a bare one without bounce, sound or dull look. Tap has
  // to come first, since it adds a button without looking for an existing one.
  Connect(*this, Object().GetOrAddComponent<raxen::Button>().OnPointerDown, std::move(onDown));
  return *this;
}

Node Node::Repeats(Handler<> onDown, Handler<> onUp) const {
  Control& button = Object().GetOrAddComponent<raxen::Button>();
  // The call is copied into the listener because it is needed again at each release.
  if (onUp.call) button.OnPointerUp.Add([&button, call = onUp.call] { StartTask(CallAtEndOfFrame(&button, call)); });
  return OnDown(std::move(onDown)).With<UI_ButtonTouching>();
}

Node Node::Button(Tone tone, Field<raxen::Button> field, Handler<> onClick) const {
  const Node button = AddFace(*this, tone).Tap(std::move(onClick), field);
  // This works beside the listener from AddControl: a button that cannot be pressed both turns
  // dull and gets the Off face, and later returns to its own tone.
  button.Object().GetComponent<Control>()->OnInteractableChanged.Add(
      [image = button.Object().GetComponent<Image>(), tone](bool isInteractable) {
        image->SetSprite(SpriteOf(isInteractable ? tone : Tone::Off));
      });
  return button;
}

Node Node::Button(Tone tone, Field<raxen::Button> field, std::string_view key, Handler<> onClick) const {
  const Node button = Button(tone, field, std::move(onClick)).Width(kButtonWidth);
  button.Label(Type::Number, key);
  return button;
}

Node Node::Primary(Field<raxen::Button> field, std::string_view key, Handler<> onClick) const {
  return Button(Tone::Gold, field, key, std::move(onClick));
}

Node Node::Secondary(Field<raxen::Button> field, std::string_view key, Handler<> onClick) const {
  return Button(Tone::Plum, field, key, std::move(onClick));
}

Node Node::IconButton(Tone tone, std::string_view sprite, Handler<> onClick, Field<raxen::Button> field) const {
  const Node button = Button(tone, field, std::move(onClick)).Sized(kTouchHeight + 4, kTouchHeight + 8);
  // On a face of 76 by 80 this leaves the icon 52 by 50; the larger last inset, 18, keeps it off
  // the ledge.
  button.Icon(sprite).Fill({12, 12, 12, 18});
  return button;
}

Node Node::PriceButton(Field<raxen::Button> field, std::string_view currencySprite, Field<raxen::Text> price,
                       Handler<> onClick) const {
  const Node button = Button(Tone::Gold, field, std::move(onClick)).Width(kButtonWidth);
  button.Icon(currencySprite, kSmallIcon);
  button.Text(Type::Number, price).Grow().Align(anchor::kRight);
  return button;
}

Node Node::Tab(Field<Toggle> field, std::string_view key, Handler<> onClick) const {
  const Node tab = AddFace(*this, Tone::Plum).Height(kTouchHeight + 8);
  Toggle& toggle = AddLitToggle<TabToggle>(tab, field, key, Tone::Gold);
  // The group sits on the parent, so tabs added to the same node share it, and tabs under another
  // node form their own.
  toggle.SetGroup(&Object().GetOrAddComponent<ToggleGroup>());
  // A tap does not switch a TabToggle, so the handler listens to OnClick rather than
  // OnValueChanged, and code has to set the toggle.
  Connect(tab, toggle.OnClick, std::move(onClick));
  return tab;
}

Node Node::ToggleButton(Field<Toggle> field, std::string_view key, Handler<bool> onChange) const {
  const Node button = AddFace(*this, Tone::Plum).Height(kTouchHeight + 4);
  Connect(button, AddLitToggle<Toggle>(button, field, key, Tone::Teal).OnValueChanged, std::move(onChange));
  return button;
}

Node Node::Check(Field<Toggle> field, std::string_view key, Handler<bool> onChange) const {
  const Node row = Row(kTightGap).Height(kTouchHeight);
  const Node tick = row.Panel(Shape::Well).Sized(kKnobSize).Icon("kit/check").At(anchor::kCenter, 4, 4);
  row.Label(Type::Caption, key);
  // The control goes on the row, not on the tick, so the caption is part of what can be pressed.
  Toggle& toggle = AddControl<Toggle>(row, field);
  toggle.SetLooks(&tick.Object());
  Connect(row, toggle.OnValueChanged, std::move(onChange));
  return row;
}

Node Node::Slider(Field<raxen::Slider> field, Handler<float> onChange, Color color) const {
  const Node gauge = Gauge(field, color);
  // The bar is 40 high, so a margin of (72 - 40) / 2 = 16 brings the touch area up to 72.
  gauge.Transform().SetTouchMargin((kTouchHeight - kBarHeight) / 2);
  // The knob sits in a box of its own, inset by 56 / 3, about 18.7, at each end of the track.
  const Node knob = gauge.Box("Travel").Fill(Edges::Sides(kKnobSize / 3, 0)).Icon("kit/knob", kKnobSize);
  // Gauge has already added the slider, so this finds that one.
  auto& slider = gauge.Object().GetOrAddComponent<raxen::Slider>();
  slider.SetHandle(&knob.Transform());
  Connect(gauge, slider.OnValueChanged, std::move(onChange));
  return gauge;
}

Node Node::Input(Field<InputField> field, Handler<const std::string&> onEndEdit) const {
  raxen::Text* label = nullptr;
  const Node box = AddEntryBox(*this, "Input", label);
  auto& input = AddControl<InputField>(box, field);
  input.SetLabel(*label);
  Connect(box, input.OnEndEdit, std::move(onEndEdit));
  return box;
}

Node Node::Dropdown(Field<raxen::Dropdown> field, Handler<int> onChange) const {
  raxen::Text* caption = nullptr;
  const Node box = AddEntryBox(*this, "Dropdown", caption);
  box.Icon("kit/down", kSmallIcon * 0.75f);
  auto& dropdown = AddControl<raxen::Dropdown>(box, field);
  dropdown.SetCaption(*caption);
  dropdown.SetListStyle({.panel = SpriteOf(Shape::Hud), .panelColor = {}, .selectedColor = kRim});
  Connect(box, dropdown.OnValueChanged, std::move(onChange));
  return box;
}

}  // namespace raxen::kit
