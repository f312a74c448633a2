/*
 * Builds the popup that lists summon chances: a pager with two arrows around the level text, and
 * below it two tables side by side, one by grade and one by stars. Layout only creates the widgets
 * and binds them to the popup's fields. The percent texts join their lists in loop order, so an
 * index in a list is also the grade or the star row.
 */
#include "engine/core/numeric.h"
#include "framework/format.h"
#include "gamedata/spec/spec_data_manager.h"
#include "ui/kit/kit.h"
#include "ui/screens/summon/ui_gacha_popup_percent.h"

namespace raxen {

namespace {

kit::Node AddTable(kit::Node row, std::string_view key) {
  auto table = row.Panel(kit::Shape::Well).Grow().AsColumn(kit::kTightGap).Padding(kit::kWideGap);
  table.Label(kit::Type::Number, key).Height(kit::kSmallIcon).Tint(kit::kGold);
  return table;
}

kit::Node AddLine(kit::Node table) {
  return table.Panel(kit::Shape::Rounded, kit::kPanel).Height(kit::kIcon).AsRow(0).Padding(kit::kWideGap, 0);
}

}  // namespace

void UI_Gacha_Popup_Percent::Layout(kit::Node root) {
  auto dialog = root.Dialog(kit::Size::Small);
  dialog.Title("UISummon_Chances");
  dialog.CloseButton(HANDLER(Close));

  auto pager = dialog.Box("Pager").Sized(460, kit::kButtonHeight);
  // Both arrows share one handler; true means left and false means right.
  pager.IconButton(kit::Tone::Plum, "kit/left", HANDLER(OnClickArrow, true))
      .At(anchor::kLeft)
      .Bind(FIELD(_btnArrowLeft));
  pager.Text(kit::Type::Title, FIELD(_txtLevel)).At(anchor::kCenter).Tint(kit::kGold);
  pager.IconButton(kit::Tone::Plum, "kit/right", HANDLER(OnClickArrow, false))
      .At(anchor::kRight)
      .Bind(FIELD(_btnArrowRight));

  auto tables = dialog.Row();
  auto grades = AddTable(tables, "UISummon_Grade");
  // Counts from 0 up to and including SSR, and the same number picks the icon, so grade 0 shows
  // "grades/0".
  for (int grade = 0; grade <= static_cast<int>(Enum_ItemGrade::SSR); ++grade) {
    auto line = AddLine(grades);
    line.Icon(Format("grades/{0}", grade)).Sized(96, 48);
    line.Text(kit::Type::Number, FIELD(_txtGachaPercentList)).Grow().Align(anchor::kRight);
  }

  auto stars = AddTable(tables, "UISummon_Stars").Bind(FIELD(_starTable));
  // One line for each entry of the star table, so the rows follow the data.
  for (int star = 0; star < CountOf(SpecDataManager::Instance().GetSpecEquipmentStarPercent()); ++star) {
    auto line = AddLine(stars);
    // Row 0 gets one star and row 2 gets three.
    for (int i = 0; i <= star; ++i) line.Icon("kit/star", 40);
    line.Text(kit::Type::Number, FIELD(_txtStarPercentList)).Grow().Align(anchor::kRight);
  }
  stars.Label(kit::Type::Fine, "UISummon_Chances_Desc").Grow().Wraps().Tint(kit::kDim);
}

}  // namespace raxen
