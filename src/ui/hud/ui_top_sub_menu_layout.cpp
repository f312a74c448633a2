/*
 * Lays out the menu as one row at the top right: three buttons that stay, an inner row that folds,
 * and the handle that folds it.
 */
#include "ui/framework/notice_lane.h"
#include "ui/hud/ui_top_sub_menu.h"
#include "ui/kit/kit.h"

namespace raxen {

namespace {

constexpr float kButtonSize = 80;
constexpr float kButtonGap = 4;

// Returns the button, not its icon, so that the caller can hang a red dot on it.
kit::Node AddButton(kit::Node row, std::string_view icon, kit::Handler<> onClick) {
  auto button = row.Panel(kit::Shape::Hud).Sized(kButtonSize).Tap(std::move(onClick));
  button.Icon(icon).Fill(12);
  return button;
}

}  // namespace

void UI_TopSubMenu::Layout(kit::Node root) {
  root.AsRow(kButtonGap).At(anchor::kTopRight, -kit::kMargin, -kit::kMargin - kit::kTouchHeight - kit::kTightGap);
  NoticeLane::Instance().KeepReadable(root.Transform(), true);
  AddButton(root, "icons/quest", HANDLER(OnClickQuestButton)).RedDot(FIELD(_alarmQuest));
  AddButton(root, "icons/costume", HANDLER(OnClickCostumeButton)).RedDot(FIELD(_alarmCostume));
  AddButton(root, "icons/stage", HANDLER(OnClickStageSelectButton));

  // The inner row itself is the bound object, so one SetActive folds its three buttons together.
  // It starts unfolded, which the unturned arrow below matches.
  auto foldOut = root.Row(kButtonGap).Bind(FIELD(_popupMenu));
  AddButton(foldOut, "icons/wallet", HANDLER(OnClickCurrencyButton));
  AddButton(foldOut, "icons/sleep", HANDLER(OnClickSleepButton));
  AddButton(foldOut, "icons/option", HANDLER(OnClickOptionButton));

  auto handle = root.Panel(kit::Shape::Hud).Sized(44, kButtonSize).Tap(HANDLER(TogglePopupMenu));
  handle.Icon("kit/right", 30).At(anchor::kCenter).Bind(FIELD(_foldArrow));
}

}  // namespace raxen
