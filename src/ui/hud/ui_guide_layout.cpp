/*
 * Lays out the guide panel as three layers on one root. The card shows the task and its reward and
 * follows the link when tapped. The claim box and the marker come after it and are switched on and
 * off by the code that fills the panel.
 */
#include "engine/render/sprite.h"
#include "engine/tween/animator.h"
#include "ui/framework/notice_lane.h"
#include "ui/framework/ui_reward_slot.h"
#include "ui/hud/ui_guide.h"
#include "ui/kit/kit.h"

namespace raxen {

void UI_Guide::Layout(kit::Node root) {
  root.Sized(500, 160).At(anchor::kTopRight, -kit::kMargin, -200);
  auto card = root.Panel(kit::Shape::Notice).Tap(HANDLER(OnClickLink)).AsRow().Padding({26, 16, 22, 22});
  NoticeLane::Instance().KeepReadable(card.Transform(), true);
  auto words = card.Column(2).Grow().Align(anchor::kLeft);
  words.Text(kit::Type::Fine, FIELD(_txtQuestType)).Align(anchor::kLeft).Tint(kit::kTeal);
  words.Text(kit::Type::Caption, FIELD(_txtTitle)).Height(42).Align(anchor::kLeft);
  words.Gauge(FIELD(_sliderProgress), kit::kTeal).Text(kit::Type::SmallNumber, FIELD(_txtProgress));
  card.Box().Sized(104).Part(FIELD(_rewardSlot)).Fill();

  // It lies over the card, so that while it is active a tap claims the reward instead of following
  // the link.
  auto claim = root.Box("Claim").Tap(HANDLER(OnClickClaim)).Bind(FIELD(_objOnClear));
  claim.Box("Frame").With<Image>(Sprite::Find("tutorial/frame")).Fill(-5).Tint(kit::kGold);
  claim.Label(kit::Type::SmallNumber, "UIGuide_Claim").At(anchor::kTopRight, -142, -18).Tint(kit::kGold);
  claim.Effect("ui_sparkle").At(anchor::kRight, -74);
  claim.Icon("kit/red_dot", 36).At(anchor::kTopRight, 8, 8);

  // A box of its own beside the claim box, since a claim can be ready without the marker.
  auto marker = root.Box("Marker").With<Animator>("story_next").Bind(FIELD(_tutorialOnClear));
  marker.Box("Pointer").Icon("tutorial/arrow").Sized(84, 98).At(anchor::kBottom, 0, -114);
}

}  // namespace raxen
