/*
 * Shows a list of rewards in a grid, with amounts for rewards earned and without them for a
 * preview.
 */
#include "ui/screens/dungeon/ui_dungeon_reward_panel.h"

#include <utility>

#include "engine/widgets/layout.h"
#include "ui/framework/ui_reward_slot.h"
#include "ui/kit/kit.h"

namespace raxen {

void UI_DungeonEnterPopup_RewardPanel::Layout(kit::Node root) {
  root.Backed(kit::Shape::Well).AsColumn(kit::kTightGap).Padding({kit::kGap, 12, kit::kGap, kit::kWideGap});
  root.Label(kit::Type::SmallNumber, "UIDungeon_Reward").Tint(kit::kDim);
  root.Grid({kit::kItemSize, kit::kItemSize}).Align(anchor::kCenter).Bind(FIELD(_contentTransform));
  // The line above binds _contentTransform, so the two cannot change places.
  _contentTransform->GetComponent<Grid>()->SetAlignsShortLine(true);
}

void UI_DungeonEnterPopup_RewardPanel::InitSlot() {
  // exchange returns the old flag, so the children are searched only on the first call and later
  // ones keep the same list.
  if (!std::exchange(_slotInited, true)) _rewardCells = Object().GetComponentsInChildren<UI_RewardSlot>();
}

void UI_DungeonEnterPopup_RewardPanel::Refresh(const std::vector<Reward>& rewards) {
  InitSlot();
  UI_RewardSlot::Fill(_rewardCells, *_contentTransform, rewards);
  if (_kind == Kind::Earned) return;
  // Runs after each Fill, so the preview's amounts are hidden again whenever the rewards are set.
  for (UI_RewardSlot* cell : _rewardCells) cell->HideAmount();
}

}  // namespace raxen
