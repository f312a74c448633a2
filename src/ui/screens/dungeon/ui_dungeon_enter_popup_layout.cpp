/*
 * Builds the entry popup: the picture beside the goal, record and rewards, and under them the
 * floor choice, sweep and enter buttons. Nodes that the popup fills, hides or marks later are
 * bound to its fields.
 */
#include "ui/kit/kit.h"
#include "ui/screens/dungeon/ui_dungeon_enter_popup.h"
#include "ui/screens/dungeon/ui_dungeon_reward_panel.h"

namespace raxen {

void UI_Dungeon_EnterPopup::Layout(kit::Node root) {
  auto dialog = root.Dialog(kit::Size::Large);
  dialog.Title(FIELD(_txtTitle));
  dialog.CloseButton(HANDLER(Close));

  auto body = dialog.Row(kit::kWideGap).Height(450);
  body.Icon(FIELD(_imgThumbnail)).Sized(720, 450);
  // The column starts from no width and grows, so it gets what the 720 wide picture leaves.
  auto facts = body.Column().Width(0).Grow();
  auto goal = facts.Panel(kit::Shape::Card).Grow().AsColumn(kit::kTightGap).Padding(kit::kWideGap, 20);
  goal.Text(kit::Type::Body, FIELD(_txtGoal)).Wraps().Grow();
  goal.Divider();
  goal.Text(kit::Type::Number, FIELD(_txtBestScore)).Height(56).Tint(kit::kGold);
  // Preview makes the reward panel hide the amounts.
  facts.Part(FIELD(_uiDungeonEnterPopupRewardPanel), UI_DungeonEnterPopup_RewardPanel::Kind::Preview);

  auto buttons = dialog.ButtonRow();
  auto floor = buttons.Panel(kit::Shape::Well).Sized(440, 104).Bind(FIELD(_floorObject));
  // The insets of 96 keep the floor text clear of the arrows and leave it 248 of the 440.
  floor.Text(kit::Type::Heading, FIELD(_txtFloor)).Fill(Edges::Sides(96, 0));
  floor.IconButton(kit::Tone::Plum, "kit/left", HANDLER(OnClickPreviousStageButton), FIELD(_btnPrevFloor))
      .At(anchor::kLeft, kit::kGap);
  floor.IconButton(kit::Tone::Plum, "kit/right", HANDLER(OnClickNextStageButton), FIELD(_btnNextFloor))
      .At(anchor::kRight, -kit::kGap);

  buttons.Button(kit::Tone::Teal, FIELD(_btnSweep), "UIDungeon_Sweep", HANDLER(OnClickSweepButton))
      .RedDot(FIELD(_alarmSweep));
  // This button is bound to no field, so the popup never disables it. Without a key it still calls
  // TryEnter, and a refusal only redraws the popup.
  auto enter = buttons.Button(kit::Tone::Gold, {}, HANDLER(OnClickEnterButton)).Width(400);
  enter.Label(kit::Type::Number, "UIDungeon_Enter").Grow();
  enter.Icon(FIELD(_imgDungeonKey), kit::kSmallIcon);
  enter.Text(kit::Type::Number, FIELD(_txtEnterKeyAmount));
  enter.RedDot(FIELD(_alarmEnter));
}

}  // namespace raxen
