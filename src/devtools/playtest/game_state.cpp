#include "devtools/playtest/game_state.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/platform/input.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/widget_query.h"

namespace raxen {

using nlohmann::json;

json DescribeGameState() {
  return {{"scene", Scenes::ActiveName()}, {"battle", nullptr}, {"saves", nullptr}, {"stat", nullptr}};
}

json DescribeScreen() {
  json widgets = json::array();
  for (const VisibleWidget& widget : WidgetQuery::Visible()) {
    if (!widget.isNotable) continue;
    const Rect& rect = widget.screenRect;
    widgets.push_back({{"path", widget.path},
                       {"text", widget.text},
                       {"rect",
                        {std::lround(rect.min.x), std::lround(Screen::Size().y - rect.max.y), std::lround(rect.Width()),
                         std::lround(rect.Height())}},
                       {"interactable", widget.interactable}});
  }
  return widgets;
}

}  // namespace raxen
