/*
 * Builds the widgets of the stage picker and binds them to the fields that its refresh code writes
 * to. The popup stacks difficulty tabs, a chapter panel with arrows, a scrolling row of slots and
 * a footer with rewards and the move button. Slots are built once and renumbered for each chapter,
 * so their number must match the stages in a chapter.
 */
#include "ui/kit/kit.h"
#include "ui/screens/stage_select/ui_stage_select.h"

namespace raxen {

using kit::Type;

void UI_StageSelect_Slot::Layout(kit::Node root) {
  root.Sized(157, 170).Backed(kit::Shape::Card).Tap(HANDLER(OnClickButton));
  root.Text(Type::Heading, FIELD(_txtStage)).Dock(anchor::kTop, 56, 16);
  auto mark = root.Box().Dock(anchor::kBottom, 72, 20);
  // Check and lock share one place, as Init never shows both for the same stage.
  mark.Icon("kit/check", 56).Bind(FIELD(_imgClear));
  mark.Icon("kit/lock", 56).Bind(FIELD(_imgLock));
  // A stage fought again is both cleared and current; added after the check, this panel covers it.
  mark.Panel(kit::Shape::Plain, kit::kCard).Bind(FIELD(_imgCurrent)).Icon("icons/hero", 72);
  root.Panel(kit::Shape::Outline, kit::kGold).Fill(2).Bind(FIELD(_imgOnSelect));
}

void UI_StageSelect::Layout(kit::Node root) {
  auto screen = root.Screen("UIStageSelect", HANDLER(Close));

  auto tabs = screen.Row(kit::kTightGap);
  // The tabs join _toggles in this order, and Refresh picks one by difficulty number. A tab's
  // position must therefore equal the difficulty its handler passes on.
  tabs.Tab(FIELD(_toggles), "Stage_Difficulty_00", HANDLER(ToggleEasy)).Grow();
  tabs.Tab(FIELD(_toggles), "Stage_Difficulty_01", HANDLER(ToggleNormal)).Grow();
  tabs.Tab(FIELD(_toggles), "Stage_Difficulty_02", HANDLER(ToggleHard)).Grow();
  tabs.Tab(FIELD(_toggles), "Stage_Difficulty_03", HANDLER(ToggleExpert)).Grow();
  tabs.Tab(FIELD(_toggles), "Stage_Difficulty_04", HANDLER(ToggleMaster)).Grow();

  auto chapter = screen.Panel(kit::Shape::Well).Grow().AsRow(48).Align(anchor::kCenter);
  chapter.Icon(FIELD(_imgChapter)).Sized(448, 280);
  chapter.Text(Type::Banner, FIELD(_txtChapter)).Width(620).Tint(kit::kGold);
  chapter.IconButton(kit::Tone::Plum, "kit/left", HANDLER(OnClickPre), FIELD(_btnPrevious))
      .Sized(100, 120)
      .At(anchor::kLeft, 40);
  chapter.IconButton(kit::Tone::Plum, "kit/right", HANDLER(OnClickNext), FIELD(_btnNext))
      .Sized(100, 120)
      .At(anchor::kRight, -40);

  auto stages = screen.Box().Height(190).ScrollRow(FIELD(_scrollRect), kit::kTightGap);
  for (int i = 0; i < kStagesPerChapter; ++i) {
    stages.Part(FIELD(_slots));
    // Part has just appended the new slot, so back() is the one to connect. The callback takes the
    // stage from the slot, not the loop index, because a slot's stage changes with the chapter.
    _slots.back()->OnClick = [this](int stage) { SelectSlot(stage); };
  }

  auto footer = screen.Panel(kit::Shape::Well).Height(196).AsRow().Padding(kit::kWideGap, 0);
  footer.Label(Type::Caption, "UIStageSelect_Drops").Width(150).Wraps().Tint(kit::kDim);
  footer.Row().Grow().Bind(FIELD(_rewardParent));
  footer.Primary(FIELD(_btnMove), "UIStageSelect_Move", HANDLER(OnClickMoveStage)).Height(110);
}

}  // namespace raxen
