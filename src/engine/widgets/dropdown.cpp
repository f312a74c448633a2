/*
 * Keeps a chosen index within a set of options and shows it in a caption. Opening builds a list as
 * a child of the control, and closing destroys it, so the list always reflects the options at the
 * time it was opened. Every change of value goes through Set, which also refreshes the caption.
 */
#include "engine/widgets/dropdown.h"

#include <algorithm>

#include "engine/core/numeric.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"

namespace raxen {
namespace {

constexpr int kListSortOrder = 30000;
constexpr Vec2 kLargerThanAnyScreen{100000, 100000};
constexpr float kBarThickness = 8;

}  // namespace

void Dropdown::SetCaption(Text& caption) {
  _caption = &caption;
  Set(_value, false);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
  // Rows of an open list hold indices into the old options, so the list goes first.
  Close();
  _options = std::move(options);
  Set(_value, false);
}

void Dropdown::AddOption(std::string option) {
  Close();
  _options.push_back(std::move(option));
  Set(_value, false);
}

void Dropdown::Open() {
  if (IsOpen() || _options.empty() || !IsActiveAndEnabled()) return;
  RectTransform& list = Transform().CreateChild("List").Fill();
  _list = &list.Object();
  list.SetIgnoresLayout(true);
  _list->AddComponent<Canvas>(kListSortOrder);

  RectTransform& outside = list.CreateChild("Outside").Pin(anchor::kCenter, {}, kLargerThanAnyScreen);
  outside.Object().AddComponent<Button>().OnClick.Add([this] { Close(); });

  auto& view =
      AddPanel(list).CreateChild("Options").Fill(Edges::All(_style.padding)).Object().AddComponent<ScrollView>();
  view.Content().Object().AddComponent<Column>().SetStretchesChildren(true);
  view.AddBar(nullptr, _style.selectedColor, kBarThickness);
  for (int i = 0; i < CountOf(_options); ++i) AddRow(view.Content(), i);
  // The rows are added in option order, so a row's child index is its option index. Set keeps
  // _value in range, and Open has ruled out an empty set.
  view.ScrollTo(RectTransform::Of(*view.Content().Object().Children()[_value]));
}

void Dropdown::Close() {
  if (!IsOpen()) return;
  // Clearing the handle first makes IsOpen false before the list is torn down, so a nested Close
  // returns at once.
  SceneObject& list = *std::exchange(_list, nullptr);
  list.SetActive(false);
  list.Destroy();
}

RectTransform& Dropdown::AddPanel(RectTransform& parent) const {
  const auto rows = static_cast<float>(std::min(CountOf(_options), _style.maxRows));
  const float height = rows * _style.rowHeight + 2 * _style.padding;
  const Rect own = Transform().CanvasRect();
  // Six rows of 72 with a padding of 12 need 456 units. On a canvas 1080 high, a control whose
  // lower edge is at -100 would reach -556, past -540, so with its centre below the middle it
  // opens upwards.
  const bool opensDown = own.min.y - height >= Canvas::Bounds().min.y || own.Center().y > 0;
  const float edge = opensDown ? 0 : 1;

  RectTransform& panel = parent.CreateChild("Panel").Pin({0.5f, 1 - edge}, {}, {0, height});
  panel.SetAnchors({0, edge}, {1, edge});
  panel.SetCatchesTouches(true);
  auto& image = panel.Object().AddComponent<Image>();
  if (_style.panel != nullptr) {
    image.SetSprite(_style.panel);
  } else {
    image.SetColor(_style.panelColor);
  }
  return panel;
}

void Dropdown::AddRow(RectTransform& parent, int index) {
  RectTransform& row = parent.CreateChild("Option");
  row.SetSize({0, _style.rowHeight});
  if (index == _value) row.Object().AddComponent<Image>().SetColor(_style.selectedColor);
  row.Object().AddComponent<Button>().OnClick.Add([this, index] {
    // Closing comes first, so listeners to OnValueChanged find the dropdown closed.
    Close();
    SetValue(index);
  });

  SceneObject& labelObject = row.CreateChild("Label").Fill(Edges::Sides(_style.padding, 0)).Object();
  auto& label = labelObject.AddComponent<Text>(_options[index]);
  if (_caption != nullptr) {
    label.SetStyle(_caption->Style());
    label.SetFont(_caption->GetFont());
    label.SetColor(_caption->GetColor());
  }
}

void Dropdown::Set(int index, bool notify) {
  // With no options the inner max keeps the upper limit at 0 instead of -1. If 3 options remain, a
  // value of 4 becomes 2.
  index = std::clamp(index, 0, std::max(CountOf(_options) - 1, 0));
  const bool changed = std::exchange(_value, index) != index;
  // Runs even when the index is unchanged, as the text behind it may be new.
  if (_caption != nullptr) _caption->SetText(_options.empty() ? std::string_view() : _options[index]);
  if (changed && notify) OnValueChanged.Raise(index);
}

}  // namespace raxen
