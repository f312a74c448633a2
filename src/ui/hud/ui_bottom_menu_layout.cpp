/*
 * Lays out the menu as a row of five like entries at the bottom right. Each entry ties a click
 * handler to its button and a red dot to the field that the alarm methods switch.
 */
#include "ui/framework/notice_lane.h"
#include "ui/hud/ui_bottom_menu.h"
#include "ui/kit/kit.h"

namespace raxen {

namespace {

// The dot hangs on the icon, not on the entry, so it moves with the icon. Every entry grows, so
// they share the width of the bar.
void AddEntry(kit::Node bar, std::string_view icon, std::string_view key, kit::Handler<> onClick,
              kit::Field<SceneObject> alarm) {
  auto entry = bar.Box("Entry").Grow().Tap(std::move(onClick));
  entry.Icon(icon, 88).At(anchor::kTop, 0, -12).RedDot(alarm);
  entry.Label(kit::Type::SmallNumber, key).Fill({8, 94, 8, 8});
}

}  // namespace

void UI_BottomMenu::Layout(kit::Node root) {
  auto bar = root.Sized(690, 148).At(anchor::kBottomRight, -kit::kMargin, kit::kMargin);
  bar.Backed(kit::Shape::Hud).AsRow(0).Padding(kit::kGap, 0);
  NoticeLane::Instance().KeepReadable(bar.Transform(), true);
  // The order of these calls is the order in the row.
  AddEntry(bar, "icons/hero", "UIMenu_Hero", HANDLER(OnClickCharacterButton), FIELD(_alarmGrowth));
  AddEntry(bar, "icons/gear", "UIMenu_Gear", HANDLER(OnClickEquipmentButton), FIELD(_alarmEquipment));
  AddEntry(bar, "icons/skills", "UIMenu_Skills", HANDLER(OnClickSkillButton), FIELD(_alarmSkill));
  AddEntry(bar, "icons/dungeon", "UIMenu_Dungeon", HANDLER(OnClickDungeonButton), FIELD(_alarmDungeon));
  AddEntry(bar, "icons/summon", "UIMenu_Summon", HANDLER(OnClickGachaButton), FIELD(_alarmGacha));
}

}  // namespace raxen
