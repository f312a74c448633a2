/*
 * Builds the result window at the right of the screen, with the score and record on top, the
 * rewards under them and the exit and retry buttons at the foot.
 */
#include "ui/kit/kit.h"
#include "ui/screens/dungeon/ui_dungeon_exit_popup.h"
#include "ui/screens/dungeon/ui_dungeon_reward_panel.h"

namespace raxen {

void UI_Dungeon_ExitPopup::Layout(kit::Node root) {
  constexpr Vec2 kWindowSize{720, 940};
  // A thin scrim: the finished fight stays in view, though out of reach.
  root.Fill().Backed(kit::Shape::Plain, kit::kInk.WithAlpha(0.25f)).Blocks();
  // The dock is wider than the window by one gap, which stays free at the screen's edge. Open
  // shifts the panel by this whole width, so the gap is part of the slide.
  auto panel = root.Box("Panel").Dock(anchor::kRight, kWindowSize.x + kit::kGap).Named("_panel");
  // Kept because Open moves this node, and everything in the window moves with it.
  _panel = &panel.Transform();

  // Low enough to cover the HUD's goal and score, which it replaces.
  auto window =
      panel.Panel(kit::Shape::Window).Sized(kWindowSize.x, kWindowSize.y).At(anchor::kBottomLeft, 0, kit::kGap);
  window.AsColumn().Padding({36, kit::kWideGap, 36, 34});
  window.Label(kit::Type::Title, "UIDungeonExit_Title").Height(84).Named("_txtTitle");

  auto score = window.Panel(kit::Shape::Card).Grow();
  // The rays are 860 across in a window 720 wide, so the box has to clip them. Being bound as a
  // whole, the box hides rays and label together.
  auto best = score.Box("NewBest").Fill(kit::kTightGap).Clipped().Bind(FIELD(_bestScoreNotification));
  best.Panel(kit::Shape::Rays, kit::kGold.WithAlpha(0.3f)).Sized(860).At(anchor::kCenter).Spins();
  best.Label(kit::Type::Heading, "UIDungeonExit_NewBest").At(anchor::kCenter, 0, 88).Tint(kit::kTeal);
  score.Text(kit::Type::Banner, FIELD(_txtCurrentScore)).Fill(kit::kWideGap).Tint(kit::kGold);
  // Sits 88 under the middle, mirroring the label for a new best 88 above it, with the score
  // between.
  score.Text(kit::Type::Number, FIELD(_txtBestRecord)).At(anchor::kCenter, 0, -88);

  // Earned keeps the amounts visible, unlike the preview shown before entry.
  window.Part(FIELD(_rewardPanel), UI_DungeonEnterPopup_RewardPanel::Kind::Earned);

  auto buttons = window.Row();
  buttons.Secondary({}, "UIDungeonExit_Exit", HANDLER(OnClickExitButton)).Width(240);
  auto retry = buttons.Button(kit::Tone::Gold, FIELD(_btnRetry), HANDLER(OnClickRetry)).Grow();
  retry.Text(kit::Type::Number, FIELD(_txtRetry)).Grow();
  retry.Icon(FIELD(_imgCurrency), kit::kSmallIcon);
  retry.Text(kit::Type::Number, FIELD(_txtCurrencyAmount));
}

}  // namespace raxen
