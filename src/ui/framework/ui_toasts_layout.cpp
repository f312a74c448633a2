/*
 * Builds the widget trees of the toasts and binds their nodes to the fields that ui_toasts.cpp
 * uses. Each root carries the bound CanvasGroup, so one alpha fades the whole toast. The pills go
 * to NoticeLane with a widest size, the banners get a place from PlaceBanner, and the rune result
 * alone sets its own position.
 */
#include "engine/tween/animator.h"
#include "ui/framework/notice_lane.h"
#include "ui/framework/ui_toasts.h"
#include "ui/kit/kit.h"

namespace raxen {

namespace {

/// Leaves the words clear of the band's faded ends.
constexpr Edges kWordsInBand = Edges::Sides(80, 0);

/// A dark strip between two lines of `color`, to be placed.
kit::Node AddBand(kit::Node root, float height, Color color) {
  auto band = root.Box("Band").Height(height).Backed(kit::Shape::Band, kit::kVeil);
  band.Panel(kit::Shape::Band, color).Dock(anchor::kTop, 4);
  band.Panel(kit::Shape::Band, color).Dock(anchor::kBottom, 4);
  return band;
}

}  // namespace

void UI_Toast_Message::Layout(kit::Node root) {
  constexpr float kWidest = 1400;
  auto pill = root.Bind(FIELD(_canvasGroup)).Panel(kit::Shape::Notice).Pops();
  pill.Padding(40, 20).Text(kit::Type::Body, FIELD(_txtMessage)).Wraps();
  NoticeLane::Instance().AddToast(pill.Transform(), ToastPlace::UnderBanners, kWidest);
}

void UI_Toast_PlayerPower::Layout(kit::Node root) {
  constexpr float kWidest = 900;
  auto pill = root.Bind(FIELD(_canvasGroup)).Panel(kit::Shape::Notice).Pops();
  pill.AsRow().Padding(28, 14);
  NoticeLane::Instance().AddToast(pill.Transform(), ToastPlace::UnderPlate, kWidest);
  pill.Icon("icons/power", 72);
  auto lines = pill.Column(0);
  lines.Text(kit::Type::Fine, FIELD(_txtUpgradeFrom)).Align(anchor::kLeft).Tint(kit::kDim);
  lines.Text(kit::Type::Heading, FIELD(_txtPlayerPower)).Align(anchor::kLeft).Tint(kit::kGold);
}

void UI_Toast_Levelup::Layout(kit::Node root) {
  auto banner = NoticeLane::PlaceBanner(root.Bind(FIELD(_canvasGroup)).Box().Height(80), BannerPlace::LevelUp).Pops();
  // Its light stays around the words, clear of the hero's plate above them.
  constexpr float kEffectScale = 0.5f;
  auto behind = banner.Box("Effects");
  // The scale sits on a box around the effect, so the words, which are its siblings, keep their
  // size.
  behind.Object().SetLocalScale({kEffectScale, kEffectScale});
  behind.Effect("ui_level_up_rays", FIELD(_particle1));
  banner.Label(kit::Type::Title, "UIToast_LevelUp").Tint(kit::kTeal);
  // Made after the label, while the rays were made before it, so the words lie between the two
  // effects.
  auto before = banner.Box("Effects");
  before.Object().SetLocalScale({kEffectScale, kEffectScale});
  before.Effect("ui_level_up", FIELD(_particle2));
}

void UI_Toast_StageAlert::Layout(kit::Node root) {
  root.Bind(FIELD(_canvasGroup)).With<Animator>("stage_alert").Bind(FIELD(_animator));
  auto words = NoticeLane::PlaceBanner(AddBand(root, NoticeLane::kBandHeight, kit::kEmber), BannerPlace::Battle)
                   .Box("Words")
                   .Fill(kWordsInBand);
  // The three texts share the same space; UI_Toast_StageAlert::Open leaves one of them active.
  // This one gets its words from Enter, while the other two have fixed localization keys.
  words.Text(kit::Type::Banner, FIELD(_txtEnter));
  words.Label(kit::Type::Banner, "UIToast_Success").Bind(FIELD(_txtSuccess)).Tint(kit::kGold);
  words.Label(kit::Type::Banner, "UIToast_Fail").Bind(FIELD(_textfail)).Tint(kit::kBlood);
}

void UI_Toast_StageClear::Layout(kit::Node root) {
  auto band = NoticeLane::PlaceBanner(AddBand(root.Bind(FIELD(_canvasGroup)), NoticeLane::kBandHeight, kit::kGold),
                                      BannerPlace::StageClear)
                  .Pops();
  band.Effect("ui_stage_clear", FIELD(_particle1));
  band.Label(kit::Type::Banner, "UIToast_StageClear").Tint(kit::kGold);
  band.Effect("ui_confetti", FIELD(_particle2));
}

void UI_Toast_RuneResult::Layout(kit::Node root) {
  // In the middle of the rune panel, whose row it speaks of.
  auto box = AddBand(root.Bind(FIELD(_canvasGroup)), 100, kit::kRim).Width(760).At(anchor::kCenter);
  // The rise moves this box by 50 while the fade works on the group of the root, so the two tweens
  // do not touch the same object.
  box.Bind(FIELD(_toastBox));
  box.Label(kit::Type::Title, "UIToast_Rune_Success").Bind(FIELD(_txtSuccess)).Tint(kit::kLeaf);
  box.Label(kit::Type::Title, "UIToast_Rune_Fail").Bind(FIELD(_textfail)).Tint(kit::kBlood);
}

}  // namespace raxen
