/*
 * Lays out the swing editor as a panel at the top right, with the shake and blackout panels as
 * parts inside it. Both effects share LayOutSteps for the name, the arrows and "Use", and each
 * adds its own "Try" button to the row it returns. The editor's Init calls into these parts and
 * fills these widgets, so Layout has to come first.
 */
#include "devtools/skill_tool/preset_settings.h"
#include "devtools/tool_kit.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/input_field.h"

namespace raxen {

namespace {

constexpr float kPanelWidth = 500;

/// A caption with its value at the right.
void AddReadOut(kit::Node parent, std::string_view caption, kit::Field<Text> value) {
  auto row = parent.Row().Height(36);
  kit::ToolCaption(row, caption);
  row.Text(kit::Type::Caption, value).Grow().Align(anchor::kRight);
}

}  // namespace

// Its callers are the two Layout methods below, so the compiler creates it for both effects here.
// A call from another source file would need an explicit instantiation.
template <class Preset>
kit::Node SkillTool_EffectPresetSetting<Preset>::LayOutSteps(kit::Node root, std::string_view title) {
  root.AsColumn(kit::kTightGap).Divider();
  AddReadOut(root, title, FIELD(txtPresetName));
  auto buttons = root.Row(kit::kTightGap);
  buttons.IconButton(kit::Tone::Plum, "kit/left", HANDLER(MoveToPreviousPreset));
  buttons.IconButton(kit::Tone::Plum, "kit/right", HANDLER(MoveToNextPreset));
  // AcceptToAttackPreset is virtual, so the shared button ends up in the override of the effect at
  // hand.
  kit::ToolButton(buttons, "Use", HANDLER(AcceptToAttackPreset)).Grow();
  return buttons;
}

void SkillTool_ShakePresetSetting::Layout(kit::Node root) {
  kit::ToolButton(LayOutSteps(root, "Shake"), "Try", HANDLER(PlayShake)).Grow();
}

void SkillTool_BlackoutPresetSetting::Layout(kit::Node root) {
  kit::ToolButton(LayOutSteps(root, "Blackout"), "Try", HANDLER(PlayBlackout)).Grow();
}

void SkillTool_AttackPresetSetting::Layout(kit::Node root) {
  auto panel = kit::ToolPanel(root, kPanelWidth).At(anchor::kTopRight, -kit::kGap, -kit::kGap);
  panel.Text(kit::Type::Heading, FIELD(txtPresetName)).Tint(kit::kGold);

  kit::ToolCaption(panel, "Animation");
  // The handler receives an index, which SetAnimationName looks up in the dropdown's own options.
  panel.Dropdown(FIELD(dropDownAnimationName), HANDLER(SetAnimationName));
  // This one only shows the name that the preset holds, which the skeleton may lack.
  panel.Input(FIELD(ipfAnimationName));
  // The pointer is filled by the Input call above, so this cannot come earlier.
  ipfAnimationName->SetInteractable(false);

  AddReadOut(panel, "Damage delay", FIELD(txtDamageDelay));
  // No range is given here; FillPanel sets it when a preset is loaded, and widens it for a longer
  // delay.
  panel.Box().Padding({.bottom = kit::kTightGap}).Slider(FIELD(sliderDamageDelay), HANDLER(SetDamageDelayValue));

  // These parts fill the two pointers through which Init passes on the swing's effects.
  panel.Part(FIELD(ShakePresetSetting));
  panel.Part(FIELD(BlackoutPresetSetting));

  panel.Divider();
  auto buttons = panel.Row(kit::kTightGap);
  kit::ToolButton(buttons, "Play", HANDLER(PlayAttackPreset), kit::Tone::Gold).Grow();
  kit::ToolButton(buttons, "Save", HANDLER(Save)).Grow();
  kit::ToolButton(buttons, "Revert", HANDLER(RevertAttackPreset), kit::Tone::Blood).Grow();
}

}  // namespace raxen
