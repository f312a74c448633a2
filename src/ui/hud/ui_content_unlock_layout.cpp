/*
 * Lays out the unlock banner as a heading above its slots, each with a badge beside two lines of
 * text.
 */
#include "ui/framework/notice_lane.h"
#include "ui/hud/ui_content_unlock.h"
#include "ui/kit/kit.h"

namespace raxen {

void UI_ContentUnlock_Slot::Layout(kit::Node root) {
  root.Backed(kit::Shape::Well).AsRow().Padding(kit::kGap, kit::kTightGap);
  auto badge = root.Box().Sized(kit::kIcon);
  // The rays come before the icon and so lie behind it, and the negative inset lets them reach 20
  // beyond the badge.
  badge.Panel(kit::Shape::Rays, kit::kGold.WithAlpha(0.6f)).Fill(-20).Spins();
  badge.Icon(FIELD(_imgContentIcon)).Fill(4);
  auto lines = root.Column(0).Grow().Align(anchor::kLeft);
  lines.Text(kit::Type::Number, FIELD(_txtContentTitle)).Align(anchor::kLeft);
  lines.Text(kit::Type::Fine, FIELD(_txtContentDiscription)).Align(anchor::kLeft).Wraps().Tint(kit::kDim);
}

void UI_ContentUnlock::Layout(kit::Node root) {
  // Also the limit of contents in one banner, as Open goes by the size of _slots.
  constexpr int kSlotCount = 3;
  auto banner = NoticeLane::PlaceBanner(root.Panel(kit::Shape::Notice), BannerPlace::ContentUnlock);
  banner.AsColumn(kit::kTightGap).Padding(kit::kGap);
  banner.Label(kit::Type::Heading, "UIContentUnlock_Title").Tint(kit::kGold);
  for (int i = 0; i < kSlotCount; ++i) banner.Part(FIELD(_slots));
}

}  // namespace raxen
