/*
 * Lays out the stat sheet: a summary with level, rank, power and the four fixed stats, above a
 * scrolling grid for the others. The scrolling grid starts empty, and OnCreate fills it.
 */
#include "ui/kit/kit.h"
#include "ui/screens/growth/ui_popup_stat.h"

namespace raxen {

// Shared by both grids, so fixed and scrolled lines keep the same size.
constexpr Vec2 kLine{0, 64};

void UI_Text_Stat::Layout(kit::Node root) {
  root.Backed(kit::Shape::Rounded, kit::kCard).AsRow().Padding(kit::kGap, 0);
  root.Icon(FIELD(_imgIcon), kit::kSmallIcon);
  root.Text(kit::Type::Caption, FIELD(_txtStatType)).Grow().Align(anchor::kLeft);
  root.Text(kit::Type::Number, FIELD(_txtStatValue)).Tint(kit::kGold);
}

void UI_Popup_Stat::Layout(kit::Node root) {
  auto dialog = root.Dialog(kit::Size::Large);
  dialog.Title("UIGrowth_Stats");
  dialog.CloseButton(HANDLER(Close));

  auto summary = dialog.Panel(kit::Shape::Well).AsColumn().Padding(kit::kWideGap);
  auto heading = summary.Row(kit::kWideGap).Padding(kit::kTightGap, 0);
  heading.Text(kit::Type::Heading, FIELD(_txtLevel));
  heading.Text(kit::Type::Heading, FIELD(_txtPromotion)).Grow().Align(anchor::kLeft);
  heading.Text(kit::Type::Heading, FIELD(_txtPower)).Tint(kit::kGold);
  auto main = summary.Grid(kLine, 2);
  main.Part(FIELD(_statDamage));
  main.Part(FIELD(_statHealth));
  main.Part(FIELD(_statCritical));
  main.Part(FIELD(_statCriticalDamage));

  dialog.Box().Height(520).ScrollGrid(kLine, 2).Bind(FIELD(_content));
  // OnCreate copies this prefab once for each remaining stat, with the grid bound to _content as
  // parent.
  _uiStatPrefab = kit::PrefabOf<UI_Text_Stat>();
}

}  // namespace raxen
