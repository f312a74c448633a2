/*
 * Finds widgets by walking the scene tree depth first, a parent before its children and siblings
 * in order, leaving out inactive branches. Each lookup by name hands Search a test, and gets the
 * first widget that meets it.
 */
#include "ui/guide/guide_targets.h"

#include "engine/widgets/toggle.h"
#include "ui/hud/hud_veil.h"

namespace raxen::guide_targets {

namespace {

template <class Accepts>
RectTransform* Search(const SceneObject& object, const Accepts& accepts) {
  if (!object.ActiveInHierarchy()) return nullptr;
  for (const SceneObject* child : object.Children()) {
    if (!child->ActiveSelf()) continue;
    auto* widget = child->GetComponent<RectTransform>();
    if (widget != nullptr && accepts(*widget)) return widget;
    if (RectTransform* found = Search(*child, accepts)) return found;
  }
  return nullptr;
}

}  // namespace

RectTransform* Within(const Component* parent, std::string_view name, int index) {
  if (parent == nullptr) return nullptr;
  // Only widgets of that name count down: with index 2 the matches see 2, 1 and 0, and the third
  // is returned.
  return Search(parent->Object(), [&](const RectTransform& widget) { return widget.HasName(name) && index-- == 0; });
}

RectTransform* PressableWithin(const Component* parent, std::string_view name) {
  if (parent == nullptr) return nullptr;
  return Search(parent->Object(), [name](const RectTransform& widget) {
    const auto* control = widget.HasName(name) ? widget.GetComponent<Control>() : nullptr;
    return control != nullptr && control->IsInteractable();
  });
}

RectTransform* RectOf(const Component* component) {
  return component != nullptr ? component->GetComponent<RectTransform>() : nullptr;
}

// A widget given here must carry a Toggle, as only a null widget is checked for.
bool IsOn(const RectTransform* toggle) { return toggle != nullptr && toggle->GetComponent<Toggle>()->IsOn(); }

RectTransform* RaxenGauge() { return Within(In<HudVeil>("UI_RaxenGauge"), "OnClickButton"); }

}  // namespace raxen::guide_targets
