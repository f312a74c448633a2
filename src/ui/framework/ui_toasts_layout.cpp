#include "engine/tween/animator.h"
#include "ui/framework/ui_toasts.h"
#include "ui/kit/kit.h"

namespace raxen {

namespace {

/// A dark strip across the screen, `y` above its middle, between two lines of `color`.
kit::Node AddBand(kit::Node root, Vec2 size, float y, Color color) {
  auto band = root.Box("Band").Sized(size.x, size.y).At(anchor::kCenter, 0, y).Backed(kit::Shape::Band, kit::kVeil);
  band.Panel(kit::Shape::Band, color).Dock(anchor::kTop, 4);
  band.Panel(kit::Shape::Band, color).Dock(anchor::kBottom, 4);
  return band;
}

}  // namespace

void UI_Toast_Message::Layout(kit::Node root) {
  auto pill = root.Bind(FIELD(_canvasGroup)).Panel(kit::Shape::Notice).Fit(1400).At(anchor::kCenter, 0, 160).Pops();
  pill.Padding(48, 24).Text(kit::Type::Body, FIELD(_txtMessage)).Wraps();
}

void UI_Toast_PlayerPower::Layout(kit::Node root) {
  // At the top it lies over a screen's header, where it hides nothing that the player is buying.
  auto pill = root.Bind(FIELD(_canvasGroup)).Panel(kit::Shape::Notice).At(anchor::kCenter, -60, 462).Pops();
  pill.AsRow().Padding(28, 14);
  pill.Icon("icons/power", 72);
  auto lines = pill.Column(0);
  lines.Text(kit::Type::Fine, FIELD(_txtUpgradeFrom)).Align(anchor::kLeft).Tint(kit::kDim);
  lines.Text(kit::Type::Heading, FIELD(_txtPlayerPower)).Align(anchor::kLeft).Tint(kit::kGold);
}

void UI_Toast_Levelup::Layout(kit::Node root) {
  auto banner = root.Bind(FIELD(_canvasGroup)).Box().Sized(520, 80).At(anchor::kCenter, -300, 250).Pops();
  banner.Effect("ui_level_up_rays", FIELD(_particle1));
  banner.Label(kit::Type::Title, "UIToast_LevelUp").Tint(kit::kTeal);
  banner.Effect("ui_level_up", FIELD(_particle2));
}

void UI_Toast_StageAlert::Layout(kit::Node root) {
  root.Bind(FIELD(_canvasGroup)).With<Animator>("stage_alert").Bind(FIELD(_animator));
  auto words = AddBand(root, {1700, 150}, 230, kit::kEmber).Box("Words").Fill(Edges::Sides(260, 0));
  words.Text(kit::Type::Banner, FIELD(_txtEnter));
  words.Label(kit::Type::Banner, "UIToast_Success").Bind(FIELD(_txtSuccess)).Tint(kit::kGold);
  words.Label(kit::Type::Banner, "UIToast_Fail").Bind(FIELD(_textfail)).Tint(kit::kBlood);
}

void UI_Toast_StageClear::Layout(kit::Node root) {
  auto band = AddBand(root.Bind(FIELD(_canvasGroup)), {1500, 150}, 230, kit::kGold).Pops();
  band.Effect("ui_stage_clear", FIELD(_particle1));
  band.Label(kit::Type::Banner, "UIToast_StageClear").Tint(kit::kGold);
  band.Effect("ui_confetti", FIELD(_particle2));
}

void UI_Toast_RuneResult::Layout(kit::Node root) {
  auto box = AddBand(root.Bind(FIELD(_canvasGroup)), {760, 100}, 0, kit::kRim).Bind(FIELD(_toastBox));
  box.Label(kit::Type::Title, "UIToast_Rune_Success").Bind(FIELD(_txtSuccess)).Tint(kit::kLeaf);
  box.Label(kit::Type::Title, "UIToast_Rune_Fail").Bind(FIELD(_textfail)).Tint(kit::kBlood);
}

}  // namespace raxen
