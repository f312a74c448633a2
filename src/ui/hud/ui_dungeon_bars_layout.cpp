/*
 * Builds the bars that top the dungeon fights out of shared pieces. In four of the five layouts
 * LayOutFightBar makes the frame with its icon, title and exit button, and returns the slot that
 * the health or progress gauge then goes into. The groggy bar has neither title nor exit and hangs
 * on AddSubBar instead.
 */
#include "ui/hud/ui_dungeon_bars.h"
#include "ui/kit/kit.h"

namespace raxen {

namespace {

/// A skull on the track, which is grey while it is not interactable.
void AddHurdle(kit::Node track, float size, Color color, kit::Field<Button> field) {
  // The binding comes first, because the Button is fetched from this same object below and used
  // without a null check.
  auto mark = track.Panel(kit::Shape::Disc, kit::kInk).Sized(size).At(anchor::kLeft).Bind(field);
  mark.Transform().SetPivot(anchor::kCenter);
  mark.Panel(kit::Shape::Disc, color).Fill(4).Icon("icons/boss").Fill(6);
  mark.Object().GetComponent<Button>()->OnInteractableChanged.Add(
      [&look = mark.Object().AddComponent<CanvasGroup>()](bool isPassed) {
        // Passed means interactable: the skull then drops its grey and its dim tint, and gets both
        // back if the button is disabled again.
        look.SetGrey(!isPassed);
        look.SetTint(isPassed ? Color{} : kit::kDim);
      });
}

}  // namespace

void UI_GoblinDungeonProgressBar::Layout(kit::Node root) {
  auto slot = LayOutFightBar(root, "icons/wallet", FIELD(_txtStageTitle), HANDLER(OnClickExitButton), FIELD(_btnExit));
  _healthbar = &AddHealthbar(root, slot, kit::kGold);
}

void UI_EquipmentDungeonProgressBar::Layout(kit::Node root) {
  auto slot = LayOutFightBar(root, "icons/forge", FIELD(_txtStageTitle), HANDLER(OnClickExitButton));
  auto track = slot.Gauge(FIELD(_sliderProgress), kit::kSky).Fill();
  // The hurdles are children of the track, so the gauge has to exist before them.
  AddHurdle(track, 54, kit::kEmber, FIELD(_imgNormalHurdle));
  AddHurdle(track, 60, kit::kBlood, FIELD(_imgHardHurdle));
}

void UI_DragonDungeonHealthBar::Layout(kit::Node root) {
  auto slot = LayOutFightBar(root, "icons/boss", FIELD(_txtStageTitle), HANDLER(OnClickExitButton));
  _frontHealthbar = &AddHealthbar(root, slot, kit::kBlood, FIELD(_imgBehindHealthBar));
  slot.Text(kit::Type::Number, FIELD(_txtRemainHealthBarCount)).At(anchor::kRight, -kit::kGap).Tint(kit::kGold);
}

void UI_DragonDungeonGroggyBar::Layout(kit::Node root) {
  auto bar = AddSubBar(root, 1, "kit/star", FIELD(_sliderGroggy), kit::kGold, FIELD(_txtGroggyRemainTime));
  bar.Label(kit::Type::Fine, "UIDungeon_Groggy").At(anchor::kLeft, 32);
}

void UI_TowerDungeonHealthBar::Layout(kit::Node root) {
  auto slot = LayOutFightBar(root, "icons/boss", FIELD(_txtStageTitle), HANDLER(OnClickExitButton));
  _healthbar = &AddHealthbar(root, slot, kit::kBlood);
}

}  // namespace raxen
