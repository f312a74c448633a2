/*
 * Lays out the drop notices as a column at the left edge, with room for all of them at once. The
 * notices are made here and reused from then on.
 */
#include "engine/tween/animator.h"
#include "ui/hud/ui_drop_item_panel.h"
#include "ui/kit/kit.h"

namespace raxen {

namespace {

constexpr int kNoticeCount = 4;
constexpr Vec2 kNoticeSize{440, 52};

}  // namespace

void UI_DropItemInfo::Layout(kit::Node root) {
  // Starts hidden, as an inactive notice is what the panel takes for a free one.
  root.Height(kNoticeSize.y).With<Animator>("drop_notice").Bind(FIELD(_animator)).Hidden();
  auto body = root.Box("Body").Fit(kNoticeSize.x).Height(kNoticeSize.y).At(anchor::kLeft).With<CanvasGroup>();
  body.Backed(kit::Shape::Capsule, kit::kInk.WithAlpha(0.62f)).AsRow(10).Padding({8, 0, 22, 0});
  body.Icon(FIELD(_dropItemImage), 44);
  body.Text(kit::Type::Fine, FIELD(_dropItemNameText));
  body.Text(kit::Type::SmallNumber, FIELD(_dropItemCountText)).Tint(kit::kGold);
}

void UI_DropItemPanel::Layout(kit::Node root) {
  root.Sized(kNoticeSize.x, kNoticeCount * (kNoticeSize.y + kit::kTightGap)).At(anchor::kLeft, kit::kMargin, 40);
  root.AsColumn(kit::kTightGap).Align(anchor::kBottomLeft);
  // The panel treats every child as a notice, so nothing else may be added to this root.
  for (int i = 0; i < kNoticeCount; ++i) root.Part<UI_DropItemInfo>();
}

}  // namespace raxen
