#include "ui/kit/kit.h"
#include "ui/screens/equipment/ui_equipment_list_slot.h"
#include "ui/screens/summon/ui_gacha_level_slider.h"

namespace raxen {

void UI_Gacha_LevelSlider::Layout(kit::Node root) {
  root.Height(_showGachaLevelReward ? 176 : 112).Backed(kit::Shape::Card).AsRow(kit::kWideGap).Padding(32, 0);
  // The gauge first: over the summon screen's first button, the one that a lesson points at, the arrow lies on the
  // gauge's empty start rather than on the level.
  root.Gauge(FIELD(_sliderGachaProgress), kit::kSky)
      .Height(48)
      .Grow()
      .Text(kit::Type::Number, FIELD(_txtGachaProgress));
  // Without levels the words stand by the level's name, and leave that start free too.
  root.Label(kit::Type::Caption, "UISummon_NoLevels")
      .Grow()
      .Align(anchor::kRight)
      .Tint(kit::kDim)
      .Bind(FIELD(_txtNoLevels));
  root.Text(kit::Type::Heading, FIELD(_txtGachaLevel)).Fit().Tint(kit::kGold);
  root.IconButton(kit::Tone::Plum, "kit/info", HANDLER(OnClickLevelInfoButton));

  auto prize = root.Part(FIELD(_levelRewardEquipmentSlot), UI_Equipment_List_Slot::Role::Prize);
  prize.Tap(HANDLER(OnClickGachaLevelRewardButton));
  auto shine = prize.Panel(kit::Shape::Outline, kit::kGold).Fill(-4).Bind(FIELD(_onEnableClaimShiny)).Hidden();
  shine.Effect("ui_sparkle");
  shine.Label(kit::Type::Number, "UISummon_Claim").Dock(anchor::kBottom, 40, 18).Tint(kit::kGold);
  prize.RedDot(FIELD(_onEnableClaimNotification));
}

}  // namespace raxen
