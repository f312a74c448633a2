#include "ui/framework/ui_reward_slot.h"
#include "ui/kit/kit.h"
#include "ui/screens/dungeon/ui_dungeon_panel.h"

namespace raxen {

void UI_DungeonPanel::Layout(kit::Node root) {
  constexpr int kMostRewards = 2;
  constexpr float kEnterWidth = 248;
  root.Width(0).Grow().Backed(kit::Shape::Card).AsColumn(kit::kTightGap).Padding({20, 20, 20, kit::kWideGap});

  auto picture = root.Icon(FIELD(_imgThumbnail)).Sized(360, 225);
  auto lock = picture.Panel(kit::Shape::Rounded, kit::kScrim).Bind(FIELD(_onLockObj));
  lock.AsColumn(kit::kTightGap).Padding(kit::kWideGap).Align(anchor::kCenter).Icon("kit/lock");
  lock.Text(kit::Type::Caption, FIELD(_txtUnlockCondition)).Wraps();

  root.Text(kit::Type::Heading, FIELD(_txtThumbnailTitle)).Height(64).Tint(kit::kGold);
  root.Text(kit::Type::Caption, FIELD(_txtThumbnailDescription)).Wraps().Grow().Align(anchor::kTop).Tint(kit::kDim);

  auto well = root.Panel(kit::Shape::Well).AsColumn(kit::kTightGap).Padding({kit::kGap, 12, kit::kGap, 20});
  well.Label(kit::Type::SmallNumber, "UIDungeon_Reward").Tint(kit::kDim);
  auto rewards = well.Row().Height(kit::kItemSize).Align(anchor::kCenter);
  for (int i = 0; i < kMostRewards; ++i) {
    rewards.Part(FIELD(_rewardCells));
    _rewardCells.back()->HideAmount();
  }

  // The keys are told on the button that spends them, as on the dungeon's own window. The button leaves the card's
  // sides free, where a lesson's arrow can point at it and cover nothing.
  auto enter = root.Button(kit::Tone::Gold, FIELD(_btnEnter), HANDLER(OnClicked)).Width(kEnterWidth);
  enter.Label(kit::Type::Number, "UIDungeon_Enter").Grow();
  enter.Icon(FIELD(_imgCurrencyImage), kit::kSmallIcon);
  enter.Text(kit::Type::Number, FIELD(_txtCurrencyAmount));
  enter.RedDot(FIELD(_alarm));
}

}  // namespace raxen
