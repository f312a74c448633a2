/*
 * Lays out the stage's battle bar with its kill gauge and boss button, and the two caption lines.
 */
#include "engine/tween/animator.h"
#include "ui/hud/battle_bar.h"
#include "ui/hud/ui_stage_boss_gauge.h"
#include "ui/kit/kit.h"

namespace raxen {

void UI_StageBossGauge::Layout(kit::Node root) {
  constexpr float kButtonWidth = 176;
  // The button's width plus a gap is passed on, so a change of kButtonWidth reaches the bar too.
  auto slot = LayOutBattleBar(root, 740, kButtonWidth + kit::kGap, "icons/boss", FIELD(txtTitleStage));
  slot.Gauge(FIELD(_bossGaugeSlider), kit::kEmber).Fill().Text(kit::Type::SmallNumber, FIELD(_bossGaugeAmountText));

  auto button = root.Button(kit::Tone::Blood, FIELD(_bossChallengeButton), HANDLER(OnClickChallengeButton));
  button.Width(kButtonWidth).At(anchor::kBottomRight).Label(kit::Type::Heading, "UIHud_Boss");

  auto marker = button.Box("Marker").Fill().With<Animator>("hud_beckon").Bind(FIELD(_tutorialOnClear));
  // The negative margin lets the ring reach 6 units past the button on each side.
  marker.Box("Ring").Fill(-6).Backed(kit::Shape::Outline, kit::kGold);
  // The pointer is lowered by its own height and 8 units more, to hang below the button.
  marker.Box("Pointer").Sized(kit::kIcon).At(anchor::kBottom, 0, -kit::kIcon - 8).Icon("kit/up").Tint(kit::kGold);
}

void UI_BattleTitle::Layout(kit::Node root) {
  root.AsColumn(0).At(anchor::kTop, kBattleBarX, -kBattleBarBottom);
  root.Text(kit::Type::Number, FIELD(_stageText));
  root.Text(kit::Type::Caption, FIELD(_waveText));
}

}  // namespace raxen
