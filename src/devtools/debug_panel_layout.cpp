/*
 * Lays out the debug panel from the option table, so a new entry there gets its widget without a
 * change here. One pass over the entries makes a tab and a page for each category and groups
 * values with their actions into rows. The type of an entry's target decides its widget: a button,
 * a group of toggles or a text field. The value widgets also subscribe to the refresh signal,
 * while their input goes back through Apply or SetParts.
 */
#include <optional>

#include "devtools/debug_panel.h"
#include "devtools/dev_tools.h"
#include "devtools/tool_kit.h"
#include "engine/widgets/input_field.h"
#include "framework/format.h"

namespace raxen {

namespace {

constexpr float kTabWidth = 250;
constexpr float kLabelWidth = 420;
constexpr float kActionWidth = 320;
constexpr int kPartsInARow = 5;

bool IsAction(const DebugOptions::Entry& entry) {
  return std::holds_alternative<void (DebugOptions::*)()>(entry.target);
}

}  // namespace

void DebugPanel::Layout(kit::Node root) {
  auto window = kit::ToolScreen(root, "Debug", HANDLER(Close));
  LayOutTools(window.Corner().Bind(FIELD(_tools)));

  auto body = window.Row(kit::kWideGap).Grow();
  auto tabs = body.Column(kit::kTightGap).Width(kTabWidth);
  auto pages = body.Panel(kit::Shape::Well).Grow();

  // A value begins a row, and the action that reads it joins that row.
  std::optional<kit::Node> page;
  std::optional<kit::Node> row;
  const Entry* previous = nullptr;
  for (const Entry& entry : DebugOptions::Entries()) {
    // Compares with the previous entry only, so a category that came back later in the table would
    // get a second tab.
    const bool beginsPage = previous == nullptr || previous->category != entry.category;
    if (beginsPage) {
      // Taken before the page is added, so it is the position the page is about to get and the one
      // its tab selects.
      const size_t index = _pages.size();
      tabs.Tab(FIELD(_categoryTabs), "", HANDLER(SelectCategory, index)).Literal(kit::Type::Number, entry.category);
      page = pages.Column(kit::kTightGap).Fill(kit::kGap).Bind(FIELD(_pages)).ScrollColumn();
    }
    // GemAmount begins a row and AddGem joins it. Promotion follows LevelUp, another action, and
    // so gets a row of its own. On the first entry beginsPage is true, which keeps the null
    // previous from being read.
    if (beginsPage || !IsAction(entry) || IsAction(*previous)) {
      row = page->Panel(kit::Shape::Card).AsRow().Padding(kit::kWideGap, kit::kGap - 4);
    }
    LayOutEntry(*row, entry);
    previous = &entry;
  }
  // Has to wait for the loop, as it needs the first tab and hides the pages other than the first.
  SelectCategory(0);
}

void DebugPanel::LayOutTools(kit::Node row) {
  const auto add = [&](std::string_view text, std::string_view name, void (*open)(), kit::Tone tone) {
    kit::ToolButton(row, text, HANDLER(Leave, open), tone).Named(name);
  };
  add("Skill preview", "OpenSkillTool", OpenSkillTool, kit::Tone::Teal);
  add("Data simulator", "OpenSimulator", OpenSimulator, kit::Tone::Teal);
  add("Test screens", "OpenTestScreens", OpenTestScreens, kit::Tone::Teal);
  add("Damage numbers", "OpenDamageTextTool", OpenDamageTextTool, kit::Tone::Teal);
  add("Back to game", "ReturnToGame", ReturnToGame, kit::Tone::Gold);
}

void DebugPanel::LayOutEntry(kit::Node row, const Entry& entry) {
  // The view points at a string literal from the static table, so the handlers below can keep it
  // for as long as the panel lives.
  const std::string_view member = entry.member;
  const std::string_view label = entry.label.empty() ? member : entry.label;
  const auto layOut = [&]<class Target>(Target target) {
    if constexpr (std::is_member_function_pointer_v<Target>) {
      auto button = row.Button(kit::Tone::Gold, {}, HANDLER(Apply, member)).Sized(kActionWidth, kit::kTouchHeight + 4);
      button.Named(member).Literal(kit::Type::Number, label);
    } else if constexpr (std::is_same_v<Target, eDataType DebugOptions::*>) {
      auto column = row.Column(kit::kTightGap).Grow().Named(member);
      column.Literal(kit::Type::Body, label).Align(anchor::kLeft);
      LayOutParts(column, target);
    } else {
      row.Literal(kit::Type::Body, label).Width(kLabelWidth).Align(anchor::kLeft);
      const kit::Node box = row.Input({}, HANDLER(Apply, member)).Grow().Named(member);
      InputField& input = *box.Object().GetComponent<InputField>();
      // Captures the field itself and not the local node, which is gone by the time the signal is
      // raised. The text is set without notifying, since a notification would reach Apply, which
      // raises this same signal again.
      _onRefresh.Add([&input, target] { input.SetTextWithoutNotify(Format("{0}", DebugOptions::Current().*target)); });
    }
  };
  std::visit(layOut, entry.target);
}

void DebugPanel::LayOutParts(kit::Node column, eDataType DebugOptions::*parts) {
  auto grid = column.Grid({0, kit::kTouchHeight}, kPartsInARow, kit::kTightGap);
  const auto add = [&](eDataType flags) {
    const std::string name = ToFlagNames(flags);
    auto button = kit::ToolToggle(grid, name, {}, HANDLER(SetParts, parts, flags)).Named(name);
    // Parts share one set of flags, so a click on one toggle can change what another shows. Each
    // therefore reads its own flags again on refresh, silently, so as not to call SetParts.
    _onRefresh.Add([toggle = button.Object().GetComponent<Toggle>(), parts, flags] {
      toggle->SetIsOnWithoutNotify(HasFlag(DebugOptions::Current().*parts, flags));
    });
  };
  for (const eDataType part : kPartTypes) add(part);
  // One more toggle sets or clears the whole of ALL at once.
  add(eDataType::ALL);
}

}  // namespace raxen
