/*
 * Lays out the portrait and, beside it, a plate with a row of figures over the experience gauge.
 */
#include "ui/framework/notice_lane.h"
#include "ui/hud/ui_user_level.h"
#include "ui/kit/kit.h"

namespace raxen {

void UI_UserLevel::Layout(kit::Node root) {
  constexpr float kPortraitSize = 124;
  root.Sized(462, kPortraitSize).At(anchor::kTopLeft, kit::kMargin, -18).Tap(HANDLER(OnClick));
  NoticeLane::Instance().KeepReadable(root.Transform(), true);

  // The plate begins at 62, under the middle of the portrait, which is added last to lie over it.
  auto plate = root.Panel(kit::Shape::Hud).Fill({kPortraitSize / 2, 6, 0, 6});
  // The left padding of 70 clears the portrait's other 62 and leaves 8 between.
  plate.AsColumn(2).Padding({kPortraitSize / 2 + 8, 12, 18, 14});
  auto figures = plate.Row(kit::kTightGap).Height(44);
  figures.Text(kit::Type::Number, FIELD(_txtUserLevel));
  figures.Text(kit::Type::Fine, FIELD(_txtNickname)).Grow();
  figures.Icon("icons/power", 40);
  figures.Text(kit::Type::Number, FIELD(_txtPlayerPower)).Tint(kit::kGold);
  plate.Gauge(FIELD(_sliderUserExp), kit::kSky)
      .Height(38)
      .Text(kit::Type::Fine, FIELD(_txtGaugeValue))
      .Fill({12, 0, 12, 0});

  root.Icon("hud/portrait", kPortraitSize).At(anchor::kLeft).Icon("icons/hero").Fill({16, 14, 16, 18});
}

}  // namespace raxen
