/*
 * Builds the spotlight as a veil whose canvas group fades everything at once, with a prize box on
 * it that holds the lights, the effect, the reward slot and the name band, so that Perform can
 * hide and scale them as one.
 */
#include "ui/framework/ui_reward_slot.h"
#include "ui/kit/kit.h"
#include "ui/screens/summon/ui_gacha_spotlight.h"

namespace raxen {

void UI_Gacha_Spotlight::Layout(kit::Node root) {
  constexpr float kZoom = 2.6f;
  root.Backed(kit::Shape::Plain, kit::kVeil).Bind(FIELD(_canvasGroup));
  auto prize = root.Box("Prize").Sized(0).At(anchor::kCenter, 0, 80).Bind(FIELD(_prize));
  prize.Panel(kit::Shape::Glow, kit::kGold.WithAlpha(0.6f)).Sized(1500).Bind(FIELD(_imgGlow));
  prize.Panel(kit::Shape::Rays, kit::kGold.WithAlpha(0.7f)).Sized(1500).Spins().Bind(FIELD(_imgRays));
  prize.Effect("ui_summon_epic").Object().SetLocalScale({1.7f, 1.7f});
  prize.Part(FIELD(_rewardSlot)).Object().SetLocalScale({kZoom, kZoom});
  auto band = prize.Panel(kit::Shape::Band, kit::kVeil).Sized(1700, 130).At(anchor::kCenter, 0, -300);
  band.Text(kit::Type::Banner, FIELD(_txtName)).Fill(Edges::Sides(240, 0));
}

}  // namespace raxen
