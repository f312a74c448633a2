/*
 * Takes snapshots of the widgets on screen and finds points at which a touch gets through to them.
 * Visible and Find share the walk of WidgetTree and turn widgets into VisibleWidget values with
 * Describe; Find first matches the query from its last name upwards. TouchPoint works from the
 * rectangle stored in such a snapshot and tests it against the widgets as they are now, so the
 * widget must still exist.
 */
#include "engine/widgets/widget_query.h"

#include "engine/widgets/canvas.h"
#include "engine/widgets/control.h"
#include "engine/widgets/text.h"
#include "engine/widgets/widget_tree.h"

namespace raxen {
namespace {

template <class Handler>
bool HasEnabled(const SceneObject& object) {
  // The cast goes from the handler type to Component, where Enabled is found. A missing handler
  // stays null through it and counts as not enabled.
  const auto* component = dynamic_cast<const Component*>(object.GetComponent<Handler>());
  return component != nullptr && component->Enabled();
}

VisibleWidget Describe(RectTransform& widget, const Rect& shown) {
  const SceneObject& object = widget.Object();
  const auto* control = object.GetComponent<Control>();
  const Text* text = control != nullptr ? object.GetComponentInChildren<Text>() : object.GetComponent<Text>();
  const bool handles = widget.CatchesTouches() && (HasEnabled<PressHandler>(object) || HasEnabled<DragHandler>(object));
  return {
      .widget = &widget,
      .path = WidgetQuery::PathOf(widget),
      .text = text != nullptr && text->Enabled() ? text->PlainText() : "",
      .screenRect = {Canvas::ToScreen(shown.min), Canvas::ToScreen(shown.max)},
      .interactable = handles && (control == nullptr || control->IsInteractable()),
      .isNotable = handles || text != nullptr || !widget.Names().empty(),
  };
}

// An object without a RectTransform can still be named in a query, by its object name alone.
bool Bears(const SceneObject& object, std::string_view name) {
  const auto* widget = object.GetComponent<RectTransform>();
  return widget != nullptr ? widget->HasName(name) : object.Name() == name;
}

/// Takes the last name off a query.
std::string_view TakeLast(std::string_view& query) {
  // "UI_Quest/_btnClose" gives "_btnClose" and leaves "UI_Quest"; the next call gives that and
  // leaves an empty query, which ends the loop in Matches.
  const size_t slash = query.rfind('/');
  const std::string_view name = slash == std::string_view::npos ? query : query.substr(slash + 1);
  query = query.substr(0, slash == std::string_view::npos ? 0 : slash);
  return name;
}

bool Matches(const RectTransform& widget, std::string_view query) {
  const SceneObject* object = &widget.Object();
  if (!Bears(*object, TakeLast(query))) return false;
  // Ancestors that are not named may lie in between, so "a/c" finds the c in a/b/c. Taking the
  // nearest bearer of each name leaves the most ancestors for the names still to come.
  while (!query.empty()) {
    const std::string_view name = TakeLast(query);
    do {
      object = object->Parent();
      if (object == nullptr) return false;
    } while (!Bears(*object, name));
  }
  return true;
}

/// Whether a touch that lands on `hit` is one on `widget`, and not on something that covers it or on a control in it.
bool Reaches(const RectTransform* hit, const RectTransform& widget) {
  if (hit == nullptr) return !widget.CatchesTouches();
  if (!hit->Object().IsWithin(widget.Object())) {
    return !widget.CatchesTouches() && widget.Object().IsWithin(hit->Object());
  }
  if (!HasEnabled<PressHandler>(widget.Object())) return true;
  // The nearest press handler from the hit upwards must be the widget's own. A button inside a
  // pressable row takes the press itself, so a point on that button does not count for the row.
  return hit->Object().GetComponentInParent<PressHandler>() == widget.GetComponent<PressHandler>();
}

}  // namespace

std::vector<VisibleWidget> WidgetQuery::Visible() {
  std::vector<VisibleWidget> found;
  WidgetTree::ForEachVisible(
      [&](RectTransform& widget, const Rect& shown) { found.push_back(Describe(widget, shown)); });
  return found;
}

std::vector<VisibleWidget> WidgetQuery::Find(std::string_view query) {
  std::vector<VisibleWidget> found;
  WidgetTree::ForEachVisible([&](RectTransform& widget, const Rect& shown) {
    if (Matches(widget, query)) found.push_back(Describe(widget, shown));
  });
  return found;
}

std::optional<Vec2> WidgetQuery::TouchPoint(const VisibleWidget& visible) {
  // The middle comes first on both axes. Across a width from 100 to 300 the tries are 200, 150,
  // 250, 110 and 290, and no point is returned when all 25 fail.
  constexpr float kFractions[] = {0.5f, 0.25f, 0.75f, 0.05f, 0.95f};
  for (const float y : kFractions) {
    for (const float x : kFractions) {
      const Vec2 point = visible.screenRect.min + visible.screenRect.Size() * Vec2{x, y};
      if (Reaches(Pointer::HitTest(point), *visible.widget)) return point;
    }
  }
  return std::nullopt;
}

std::string WidgetQuery::PathOf(const RectTransform& widget) {
  const RectTransform* parent = widget.Parent();
  return parent != nullptr ? PathOf(*parent) + "/" + widget.Object().Name() : widget.Object().Name();
}

}  // namespace raxen
