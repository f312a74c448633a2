/*
 * Builds the widget trees of the simulator: the window itself, its three kinds of input row, and
 * the read-outs at the side. Each Layout passes its member pointers to the kit through FIELD, and
 * its click methods through HANDLER. Those pointers start as null, so Layout has to run before a
 * method that writes to a widget.
 */
#include "devtools/simulator/data_simulator_manager.h"
#include "devtools/simulator/simulator_fields.h"
#include "devtools/simulator/simulator_panels.h"
#include "devtools/tool_kit.h"
#include "engine/widgets/input_field.h"

namespace raxen {

namespace {

constexpr float kFieldHeight = 96;
constexpr float kNameWidth = 460;
constexpr float kButtonsWidth = 160;
constexpr float kSideWidth = 560;

// Turns root itself into the row instead of adding a child, and returns it, so what a caller then
// adds to root follows the name in the same row.
kit::Node AsField(kit::Node root, kit::Field<Text> name) {
  root.Backed(kit::Shape::Card).Height(kFieldHeight).AsRow(kit::kTightGap).Padding(kit::kWideGap, 0);
  root.Text(kit::Type::Body, name).Width(kNameWidth).Align(anchor::kLeft);
  return root;
}

}  // namespace

void DataSimulatorManager::Layout(kit::Node root) {
  // The row prefabs are only stored here; this method creates no rows from them.
  prefUpgradeField = kit::PrefabOf<UISimulatorStatField>();
  prefAddValueField = kit::PrefabOf<UISimulatorAddValueField>();
  prefToggleField = kit::PrefabOf<UISimulatorToggleField>();

  auto body = kit::ToolScreen(root, "Data simulator", HANDLER(Close)).Row().Grow();
  body.ScrollColumn().Bind(FIELD(statUpgradePanel));

  auto side = body.Column().Width(kSideWidth);
  side.Part(FIELD(playerInfoPanel)).Grow();
  side.Part<UIPlayerCalculatedInfoPanel>().Grow();
  side.Part<UIPlayerStatInfoPanel>().Grow();
  side.Part<GameTimeEngine>();
}

void UISimulatorStatField::Layout(kit::Node root) {
  // The input grows into the width that the name and the two buttons leave.
  AsField(root, FIELD(_txtName)).Input(FIELD(_inputValue)).Grow();
  root.IconButton(kit::Tone::Plum, "kit/up", HANDLER(OnClickUp), FIELD(_btnUp));
  root.IconButton(kit::Tone::Plum, "kit/down", HANDLER(OnClickDown), FIELD(_btnDown));
}

void UISimulatorAddValueField::Layout(kit::Node root) {
  // Enter in the input and a click on the button are two ways to apply the amount.
  AsField(root, FIELD(_txtName)).Input(FIELD(_inputValue), HANDLER(OnEnterSend)).Grow();
  kit::ToolButton(root, "Apply", HANDLER(OnClickApply), kit::Tone::Gold, FIELD(_btnApply)).Width(kButtonsWidth);
}

void UISimulatorToggleField::Layout(kit::Node root) {
  AsField(root, FIELD(_txtName)).Text(kit::Type::Body, FIELD(_txtState)).Grow();
  kit::ToolButton(root, "Toggle", HANDLER(OnClickToggle), kit::Tone::Gold, FIELD(_btnToggle)).Width(kButtonsWidth);
}

void SimulatorInfoPanel::Layout(kit::Node root) {
  root.Backed(kit::Shape::Well).Padding(kit::kWideGap).Text(kit::Type::Body, FIELD(infoText)).Align(anchor::kTopLeft);
}

void GameTimeEngine::Layout(kit::Node root) {
  // The frame engine is bound on this same node, because OnFixedStep calls it through the pointer.
  root.Bind(FIELD(_frameEngine)).Backed(kit::Shape::Well).AsColumn(kit::kTightGap).Padding(kit::kWideGap);
  const auto add = [root](std::string_view caption, kit::Field<Text> value) {
    auto row = root.Row().Height(44);
    kit::ToolCaption(row, caption);
    row.Text(kit::Type::Caption, value).Grow().Align(anchor::kRight);
  };
  add("Frame clock", FIELD(textUpdate));
  add("Fixed clock", FIELD(textFixed));
  add("Fixed steps, ms", FIELD(textFixedCo));
}

}  // namespace raxen
