/*
 * Lays out the skill preview: the choices at the top left, the swing editor, and a bar of actions
 * along the bottom. Controls call CanvasSkillTool through HANDLER, at times with a fixed argument,
 * so that one method serves several buttons. Widgets that the class reads or changes later are
 * kept through FIELD. OnStart writes to those labels and sliders, so Layout must have run by then.
 */
#include "devtools/skill_tool/canvas_skill_tool.h"
#include "devtools/skill_tool/preset_settings.h"
#include "devtools/tool_kit.h"
#include "engine/widgets/dropdown.h"

namespace raxen {

namespace {

constexpr float kPanelWidth = 460;
constexpr float kBarHeight = 210;
constexpr float kToggleWidth = 220;

/// A name between two arrows. Returns the row, for a button that resets it.
kit::Node AddStepper(kit::Node panel, std::string_view caption, kit::Field<Text> name, kit::Handler<> back,
                     kit::Handler<> on) {
  // The caption goes into the panel and the arrows into a row of their own, so a button that the
  // caller adds to the returned row comes after the right arrow.
  kit::ToolCaption(panel, caption);
  auto row = panel.Row(kit::kTightGap);
  row.IconButton(kit::Tone::Plum, "kit/left", std::move(back));
  row.Text(kit::Type::Caption, name).Grow();
  row.IconButton(kit::Tone::Plum, "kit/right", std::move(on));
  return row;
}

void AddHand(kit::Node panel, std::string_view caption, kit::Handler<int> onChange) {
  auto row = panel.Row();
  kit::ToolCaption(row, caption).Width(140);
  // The order of the options matters: ChangeWeapon casts the chosen index to Enum_WeaponType, so
  // picking "Axe" sends 1. A new weapon needs its name at the place its enumerator has.
  row.Dropdown({}, std::move(onChange)).Grow().Object().GetComponent<Dropdown>()->SetOptions({"Sword", "Axe", "Blunt"});
}

}  // namespace

void CanvasSkillTool::Layout(kit::Node root) {
  LayOutChoices(kit::ToolPanel(root, kPanelWidth).At(anchor::kTopLeft, kit::kGap, -kit::kGap));
  // No position is given, since the editor anchors its own panel at the top right.
  root.Part(FIELD(AttackPresetSetting));
  LayOutActions(root.Panel(kit::Shape::Hud).Dock(anchor::kBottom, kBarHeight, kit::kGap));
}

void CanvasSkillTool::LayOutChoices(kit::Node panel) {
  panel.Literal(kit::Type::Heading, "Skill preview").Tint(kit::kGold);
  // The arrows share one method and differ only in the bound step, -1 or 1. The third button goes
  // into the returned row and resets the index.
  AddStepper(panel, "Attack", FIELD(txtAttackPresetName), HANDLER(AddAttackPresetIndex, -1),
             HANDLER(AddAttackPresetIndex, 1))
      .IconButton(kit::Tone::Plum, "kit/close", HANDLER(ResetAttackPresetIndex));
  AddStepper(panel, "Skill", FIELD(txtSkillPresetName), HANDLER(AddSkillPresetIndex, -1),
             HANDLER(AddSkillPresetIndex, 1))
      .IconButton(kit::Tone::Plum, "kit/close", HANDLER(ResetSkillPresetIndex));
  // The returned row is ignored here, so the background has no reset button.
  AddStepper(panel, "Background", FIELD(txtBackgroundSetName), HANDLER(AddBackgroundSetIndex, -1),
             HANDLER(AddBackgroundSetIndex, 1));

  panel.Divider();
  AddHand(panel, "Left hand", HANDLER(ChangeWeaponLeftHand));
  AddHand(panel, "Right hand", HANDLER(ChangeWeaponRightHand));
  // Stays without text until ShowOutfit writes the combination.
  panel.Text(kit::Type::Caption, FIELD(txtCurrentWeaponCombination));
}

void CanvasSkillTool::LayOutActions(kit::Node bar) {
  bar.AsColumn(kit::kTightGap).Padding(kit::kWideGap, kit::kGap);

  auto buttons = bar.Row(kit::kTightGap);
  kit::ToolButton(buttons, "Attack", HANDLER(PlayAttack), kit::Tone::Gold).Grow();
  kit::ToolButton(buttons, "Skill", HANDLER(PlaySkill), kit::Tone::Gold).Grow();
  kit::ToolButton(buttons, "Idle", HANDLER(PlayIdle), kit::Tone::Gold).Grow();
  kit::ToolButton(buttons, "Run", HANDLER(PlayRun), kit::Tone::Gold).Grow();
  // The bound value is isCritical, so this button and the next differ only in the damage type.
  kit::ToolButton(buttons, "Hit target", HANDLER(ShowDamageText, false)).Grow();
  kit::ToolButton(buttons, "Critical hit", HANDLER(ShowDamageText, true)).Grow();
  kit::ToolButton(buttons, "Tool battle", HANDLER(StartToolBattle)).Grow();
  kit::ToolButton(buttons, "Boss entry", HANDLER(OnClickBossChallenge), kit::Tone::Plum, FIELD(_btnBossChallenge))
      .Grow();
  // This has to follow the call above, which fills the pointer. StartToolBattle turns the button
  // on.
  _btnBossChallenge->SetInteractable(false);
  kit::ToolButton(buttons, "Back to game", HANDLER(OnClickBack), kit::Tone::Blood).Grow();

  auto settings = bar.Row(kit::kWideGap);
  auto modes = settings.Row(kit::kTightGap);
  // Of the three toggles only this one is kept, because OnFrame reads it and switches it off when
  // the mode ends by itself. The other two pass an empty slot.
  kit::ToolToggle(modes, "Raxen", FIELD(_toggleRaxen), HANDLER(ChangeRaxenMode)).Width(kToggleWidth);
  kit::ToolToggle(modes, "Continuous", {}, HANDLER(ChangeContinuousAttackMode)).Width(kToggleWidth);
  kit::ToolToggle(modes, "Random", {}, HANDLER(ChangeRandomAttackMode)).Width(kToggleWidth);
  // The slider's caption is the text that SetPlayerAttackSpeed rewrites with each new value. Its
  // range starts at 0.1, so it cannot pick zero, while the one for moving can.
  kit::ToolSlider(settings, FIELD(txtAttackSpeed), FIELD(_sliderAttackSpeed), 0.1f, 5, HANDLER(SetPlayerAttackSpeed))
      .Grow();
  kit::ToolSlider(settings, FIELD(txtMoveSpeed), FIELD(_sliderMoveSpeed), 0, 20, HANDLER(SetPlayerMoveSpeed)).Grow();
}

}  // namespace raxen
