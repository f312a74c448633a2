/*
 * Builds small widgets out of the kit's own nodes and returns the node or window, so that the
 * caller can go on arranging it. Texts go in as literals, or are set straight on the Text
 * component, rather than as keys.
 */
#include "devtools/tool_kit.h"

namespace raxen::kit {

Node ToolButton(Node parent, std::string_view text, Handler<> onClick, Tone tone, Field<Button> field) {
  const Node button = parent.Button(tone, field, std::move(onClick)).Height(kTouchHeight + 4);
  button.Literal(Type::SmallNumber, text);
  return button;
}

Node ToolToggle(Node parent, std::string_view text, Field<Toggle> field, Handler<bool> onChange) {
  const Node toggle = parent.ToggleButton(field, "", std::move(onChange));
  toggle.Literal(Type::SmallNumber, text);
  return toggle;
}

Node ToolCaption(Node parent, std::string_view text) {
  return parent.Literal(Type::Fine, text).Align(anchor::kLeft).Tint(kDim);
}

Node ToolSlider(Node parent, Field<Text> readOut, Field<Slider> field, float min, float max, Handler<float> onChange) {
  const Node column = parent.Column(kTightGap).Padding({.bottom = kTightGap});
  column.Text(Type::Fine, readOut).Align(anchor::kLeft);
  // Made with an empty handler and given the name of the real one, whose call is added below. With
  // a range of 2 to 5, a slider standing at 0 would have to move, and onChange must not hear of
  // that.
  Slider& slider = *column.Slider(field, {}).Named(onChange.name).Object().GetComponent<Slider>();
  // The handler comes after the range, which may move the value.
  slider.SetRange(min, max);
  slider.OnValueChanged.Add(std::move(onChange.call));
  return column;
}

Node ToolPanel(Node parent, float width) {
  return parent.Panel(Shape::Hud).Width(width).AsColumn(kTightGap).Padding(kWideGap, kGap + 4);
}

Window ToolScreen(Node root, std::string_view title, Handler<> onClose) {
  const Window window = root.Screen("", std::move(onClose));
  window.Title(Field<Text>()).Fill({.left = kGap}).Align(anchor::kLeft).Object().GetComponent<Text>()->SetText(title);
  return window;
}

}  // namespace raxen::kit
