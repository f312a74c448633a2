#include "ui/framework/notice_lane.h"
#include "ui/framework/ui_reward_slot.h"
#include "ui/framework/ui_toast_equipment.h"
#include "ui/kit/kit.h"

namespace raxen {

void UI_Toast_Equipment_Type::Layout(kit::Node root) {
  root.Sized(112).Tap(HANDLER(OnClick));
  root.Part(FIELD(_rewardSlot)).Fill();
  root.Icon("icons/upgrade", 44).At(anchor::kTopRight, 8, 8);
}

void UI_Toast_Equipment::Layout(kit::Node root) {
  // Above the bottom menu, and above the taller panel that takes its place in a dungeon.
  auto panel = root.Panel(kit::Shape::Notice).At(anchor::kBottomRight, -kit::kMargin, 232).Blocks().Pops();
  NoticeLane::Instance().KeepReadable(panel.Transform(), true);
  NoticeLane::Instance().StandAside(panel.Transform());
  panel.AsColumn(kit::kTightGap).Padding({20, 14, 20, 22});
  panel.Label(kit::Type::SmallNumber, "UIToast_Equipment").Tint(kit::kGold);
  panel.Row().Align(anchor::kCenter).Bind(FIELD(_parent));
  _prefab = kit::PrefabOf<UI_Toast_Equipment_Type>();
}

}  // namespace raxen
