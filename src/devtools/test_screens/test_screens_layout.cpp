/*
 * Lays out the test screens' widgets and ties their buttons and sliders to methods of the
 * component. Some widgets are stored in members, through FIELD or a ReadOut, for other methods to
 * use, so a widget must be created before the code that touches it. TestScreens puts the stage,
 * dungeon and skill parts in one panel, and each of them lays out its own contents.
 */
#include "devtools/test_screens/damage_text_test_canvas.h"
#include "devtools/test_screens/test_screens.h"
#include "devtools/test_screens/ui_test_stat.h"
#include "devtools/tool_kit.h"
#include "engine/widgets/input_field.h"
#include "ui/hud/ui_skill_bar_icon.h"

namespace raxen {

namespace {

// Shared by the test panel, the stat panel and the damage number panel.
constexpr float kPanelWidth = 520;
/// Clear of the HUD along the upper edge.
constexpr float kPanelTop = -190;
// Four icons of 104 take 416 of the panel's 520, which leaves 104 for padding and gaps. The bar's
// OnStart then asks for active skills 0 to 3.
constexpr int kTestSkills = 4;
constexpr float kSkillSize = 104;

}  // namespace

void TestScreens::Layout(kit::Node root) {
  // The offsets count from the anchored corner, so the negative x moves the panel in from the
  // right edge.
  auto panel = kit::ToolPanel(root, kPanelWidth).At(anchor::kTopRight, -kit::kMargin, kPanelTop);
  auto header = panel.Row(kit::kTightGap);
  kit::ToolButton(header, "Stats", HANDLER(OnClickStat), kit::Tone::Teal).Grow();
  header.Part<TestSc>().Grow();
  header.IconButton(kit::Tone::Blood, "kit/close", HANDLER(Close));
  panel.Part<UI_Test_Stage>();
  panel.Part<UI_Test_Dungeon>();
  panel.Part<UI_TestSkillBar>();
  // Hangs on the root and not on the panel, because the stat screen places a panel of its own at
  // the left. OnClickStat uses the pointer stored here.
  root.Part(FIELD(_testStat));
}

void TestSc::Layout(kit::Node root) {
  kit::ToolButton(root.AsRow(), "Simulator", HANDLER(OnLoadScene), kit::Tone::Teal).Grow();
}

void UI_Test_Stage::Layout(kit::Node root) {
  kit::ToolCaption(root.AsColumn(kit::kTightGap), "Stage, from 0");
  auto row = root.Row(kit::kTightGap);
  row.IconButton(kit::Tone::Plum, "kit/left", HANDLER(OnClickPre));
  row.IconButton(kit::Tone::Plum, "kit/right", HANDLER(OnClickNext));
  // OnClickGoButton reads the typed text through this member.
  row.Input(FIELD(_inputStage)).Grow();
  kit::ToolButton(row, "Go", HANDLER(OnClickGoButton), kit::Tone::Gold).Width(100);
}

void UI_Test_Dungeon::Layout(kit::Node root) {
  kit::ToolCaption(root.AsColumn(kit::kTightGap), "Dungeon");
  auto grid = root.Grid({0, kit::kTouchHeight + 4}, 2, kit::kTightGap);
  kit::ToolButton(grid, "Goblin", HANDLER(OnClickGoblinDungeon));
  kit::ToolButton(grid, "Equipment", HANDLER(OnClickEquipment));
  kit::ToolButton(grid, "Dragon", HANDLER(OnClickDragon));
  kit::ToolButton(grid, "Tower", HANDLER(OnClickTower));
}

void UI_TestSkillBar::Layout(kit::Node root) {
  kit::ToolCaption(root.AsColumn(kit::kTightGap), "Skills");
  auto row = root.Row().Align(anchor::kCenter);
  for (int i = 0; i < kTestSkills; ++i) row.Part<UI_SkillBarIcon>({}, kSkillSize);
}

void UI_TestStat::Layout(kit::Node root) {
  auto panel = kit::ToolPanel(root, kPanelWidth).At(anchor::kTopLeft, kit::kMargin, kPanelTop);
  // Hands both members of a ReadOut to ToolSlider, so that later code can reach the row's text and
  // slider through it.
  const auto add = [panel](ReadOut& readOut, std::string_view name, float min, float max,
                           kit::Handler<float> onChange) {
    kit::ToolSlider(panel, {name, readOut.text}, {"", readOut.slider}, min, max, std::move(onChange));
  };
  // The lower end of 0.1 keeps both attack speed sliders above 0, while the move speeds may go
  // down to 0.
  add(_attackSpeed, "_attackSpeed", 0.1f, 10, HANDLER(OnChangePlayerAttackSpeed));
  add(_moveSpeed, "_moveSpeed", 0, 30, HANDLER(OnChangePlayerMoveSpeed));
  add(_raxenAttackSpeed, "_raxenAttackSpeed", 0.1f, 10, HANDLER(OnChangeRaxenAttackSpeed));
  add(_raxenMoveSpeed, "_raxenMoveSpeed", 0, 30, HANDLER(OnChangeRaxenMoveSpeed));
  add(_attackMaxSpeed, "_attackMaxSpeed", 0, 10, HANDLER(OnChangeAttackMaxSpeed));
  // Replaces the field name that the row was given as its caption, so it has to follow the add
  // call for this ReadOut.
  _attackMaxSpeed.text->SetText("최대 공격 속도");
  add(_cameraSize, "_cameraSize", 0, 1, HANDLER(OnChangeCameraSize));
  InitCameraSlider();
}

void DamageTextTestCanvas::Layout(kit::Node root) {
  auto panel = kit::ToolPanel(root, kPanelWidth).At(anchor::kTopRight, -kit::kMargin, -kit::kMargin);
  panel.Literal(kit::Type::Heading, "Damage numbers").Tint(kit::kGold);
  kit::ToolCaption(panel, "Trial numbers, at the hero's feet");
  auto row = panel.Row(kit::kTightGap);
  kit::ToolButton(row, "Normal", HANDLER(OnClickNormalDamageText), kit::Tone::Gold).Grow();
  kit::ToolButton(row, "Critical", HANDLER(OnClickCriticalDamageText), kit::Tone::Gold).Grow();
  kit::ToolCaption(panel, "The battle's number, on the target");
  kit::ToolButton(panel, "Test", HANDLER(OnClickTestButton), kit::Tone::Gold);
  panel.Divider();
  kit::ToolButton(panel, "Back to game", HANDLER(OnClickBack), kit::Tone::Blood);
}

}  // namespace raxen
