#include "ui/hud/ui_dungeon_info_panel.h"
#include "ui/kit/kit.h"

namespace raxen {

void UI_DungeonInfoPanel_Slot::Layout(kit::Node root) {
  root.AsColumn(0);
  root.Text(kit::Type::Fine, FIELD(_txtTitle)).Align(anchor::kLeft).Tint(kit::kTeal);
  root.Text(kit::Type::SmallNumber, FIELD(_txtDescription)).Align(anchor::kLeft).Wraps();
}

void UI_DungeonInfoPanel::Layout(kit::Node root) {
  // In the corner that the bottom menu leaves free, where it covers nobody.
  root.Width(690).At(anchor::kBottomRight, -kit::kMargin, kit::kMargin).Backed(kit::Shape::Hud);
  root.AsColumn(kit::kTightGap).Padding(28, 20);
  root.Part(FIELD(_panelSlotGoal));
  auto scores = root.Row();
  scores.Part(FIELD(_panelSlotCurrentScore)).Grow();
  scores.Part(FIELD(_panelSlotBestScore)).Grow();
}

}  // namespace raxen
