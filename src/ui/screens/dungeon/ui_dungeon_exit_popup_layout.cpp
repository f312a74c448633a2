#include "ui/kit/kit.h"
#include "ui/screens/dungeon/ui_dungeon_exit_popup.h"
#include "ui/screens/dungeon/ui_dungeon_reward_panel.h"

namespace raxen {

void UI_Dungeon_ExitPopup::Layout(kit::Node root) {
  constexpr float kWindowWidth = 720;
  // No scrim: the finished fight stays in view, though out of reach.
  auto panel = root.Fill().Blocks().Box("Panel").Dock(anchor::kRight, kWindowWidth + kit::kMargin).Named("_panel");
  _panel = &panel.Transform();

  auto window = panel.Panel(kit::Shape::Window).Width(kWindowWidth).At(anchor::kLeft);
  window.AsColumn().Padding({36, kit::kWideGap, 36, 34});
  window.Label(kit::Type::Title, "UIDungeonExit_Title").Height(84).Named("_txtTitle");

  auto score = window.Panel(kit::Shape::Card).Height(260);
  auto best = score.Box("NewBest").Fill(kit::kTightGap).Clipped().Bind(FIELD(_bestScoreNotification));
  best.Panel(kit::Shape::Rays, kit::kGold.WithAlpha(0.3f)).Sized(760).At(anchor::kCenter).Spins();
  best.Label(kit::Type::Number, "UIDungeonExit_NewBest").Dock(anchor::kTop, 44, kit::kGap).Tint(kit::kTeal);
  score.Text(kit::Type::Banner, FIELD(_txtCurrentScore)).Fill(Edges::Sides(kit::kWideGap, 72)).Tint(kit::kGold);
  score.Text(kit::Type::Body, FIELD(_txtBestRecord)).Dock(anchor::kBottom, 44, kit::kWideGap);

  window.Part(FIELD(_rewardPanel), UI_DungeonEnterPopup_RewardPanel::Kind::Earned);

  auto buttons = window.Row();
  buttons.Secondary({}, "UIDungeonExit_Exit", HANDLER(OnClickExitButton)).Width(240);
  auto retry = buttons.Button(kit::Tone::Gold, FIELD(_btnRetry), HANDLER(OnClickRetry)).Grow();
  retry.Text(kit::Type::Number, FIELD(_txtRetry)).Grow();
  retry.Icon(FIELD(_imgCurrency), kit::kSmallIcon);
  retry.Text(kit::Type::Number, FIELD(_txtCurrencyAmount));
}

}  // namespace raxen
