#pragma once

#include <string_view>

#include "engine/widgets/rect_transform.h"

/// How the tutorial finds the widgets that it points at. Each gives null while there is no such widget to be seen, and
/// passes a null on, so that they can be nested.
namespace raxen::guide_targets {

/// The `index`th shown widget of that name below `parent`. Widgets bear the names of their fields and handlers.
RectTransform* Within(const Component* parent, std::string_view name, int index = 0);

/// The first control of that name that can be pressed.
RectTransform* PressableWithin(const Component* parent, std::string_view name);

/// Within a screen or a part of the HUD.
template <class Screen>
RectTransform* In(std::string_view name, int index = 0) {
  return Within(Screen::TryGetInstance(), name, index);
}

RectTransform* RectOf(const Component* component);
bool IsOn(const RectTransform* toggle);

RectTransform* RaxenGauge();

}  // namespace raxen::guide_targets
