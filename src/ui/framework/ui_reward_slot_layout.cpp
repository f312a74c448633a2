/*
 * Builds one reward cell, binding the frame, icon, grade badge, amount and stars that Draw fills
 * in later.
 */
#include "ui/framework/ui_reward_slot.h"
#include "ui/kit/kit.h"

namespace raxen {

void UI_RewardSlot::Layout(kit::Node root) {
  root.Sized(kit::kItemSize);
  auto item = root.Item(FIELD(_imgFrame), FIELD(_imgIcon), FIELD(_imgIconClass));
  item.Text(kit::Type::SmallNumber, FIELD(_txtCount)).Dock(anchor::kBottom, 34, 11).Align(anchor::kRight);
  item.Stars(FIELD(_imgStarList));
}

}  // namespace raxen
