/*
 * Edits one AttackPreset in place and lets the user browse shake and blackout presets for it. Init
 * backs up the preset, hands the two effect panels a pointer back to the editor, and fills the
 * widgets. Changes to the animation and the delay reach the preset at once, while a browsed effect
 * does so only when it is accepted. The other methods work on the preset that Init stored, so Init
 * comes first.
 */
#include "devtools/skill_tool/preset_settings.h"

#include <algorithm>

#include "battle/presentation/battle_camera.h"
#include "battle/presentation/blackout_manager.h"
#include "devtools/skill_tool/tool_characters.h"
#include "engine/core/numeric.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/input_field.h"
#include "framework/format.h"
#include "ui/kit/kit.h"

namespace raxen {

namespace {

// Used in both directions, to take the backup and to put it back. A further field that the editor
// may change has to be added here, or a revert would leave it changed.
void CopyEditableFields(const AttackPreset& from, AttackPreset& to) {
  to.AnimtaionName = from.AnimtaionName;
  to.DamageDelay = from.DamageDelay;
  to.ShakeImmediately = from.ShakeImmediately;
  to.ShakePreset = from.ShakePreset;
  to.SlowPreset = from.SlowPreset;
  to.BlackoutPreset = from.BlackoutPreset;
}

}  // namespace

template <class Preset>
void SkillTool_EffectPresetSetting<Preset>::Init(const Preset* preset,
                                                 SkillTool_AttackPresetSetting& attackPresetSetting) {
  _attackPresetSetting = &attackPresetSetting;
  InitializePanel(preset);
}

template <class Preset>
void SkillTool_EffectPresetSetting<Preset>::InitializePanel(const Preset* preset) {
  _currentPreset = preset;
  txtPresetName->SetText(preset != nullptr ? preset->name : "등록된 프리셋이 없습니다.");
  // A null preset, or one that is not in the list, gets index -1. From there a step either way
  // lands on the first preset, as -2 and 0 both clamp to 0.
  const auto found = std::ranges::find(_loadedPresets, preset);
  _loadedIndex = found != _loadedPresets.end() ? static_cast<int>(found - _loadedPresets.begin()) : -1;
}

template <class Preset>
void SkillTool_EffectPresetSetting<Preset>::Move(int step) {
  // With an empty list the upper bound of the clamp would be -1, below the lower one, which
  // std::clamp does not allow.
  if (_loadedPresets.empty()) return;
  // The ends do not wrap: with three presets, a step of 1 from index 2 stays at 2.
  InitializePanel(_loadedPresets[std::clamp(_loadedIndex + step, 0, CountOf(_loadedPresets) - 1)]);
}

// The template's bodies are in this source file, so other files can link to them only for the
// types named here. A new kind of effect needs its own line.
template class SkillTool_EffectPresetSetting<ShakePreset>;
template class SkillTool_EffectPresetSetting<BlackoutPreset>;

void SkillTool_ShakePresetSetting::AcceptToAttackPreset() {
  if (_currentPreset != nullptr) _attackPresetSetting->AcceptShakePreset(_currentPreset);
}

void SkillTool_ShakePresetSetting::PlayShake() {
  if (_currentPreset != nullptr) BattleCamera::Instance().Shake(*_currentPreset);
}

void SkillTool_BlackoutPresetSetting::AcceptToAttackPreset() {
  if (_currentPreset != nullptr) _attackPresetSetting->AcceptBlackoutPreset(_currentPreset);
}

void SkillTool_BlackoutPresetSetting::PlayBlackout() {
  if (_currentPreset != nullptr) BlackoutManager::Instance().PlayBlackOut(*_currentPreset);
}

void SkillTool_AttackPresetSetting::Init(AttackPreset& preset, Tool_PlayerObject& toolPlayerObject) {
  // The backup comes before FillPanel, which already writes the delay to the preset. Each Init
  // replaces it, so after choosing the same swing again, a revert goes back to the state at that
  // moment.
  CopyEditableFields(preset, _backup);
  _preset = &preset;
  _toolPlayerObject = &toolPlayerObject;
  ShakePresetSetting->Init(preset.ShakePreset, *this);
  BlackoutPresetSetting->Init(preset.BlackoutPreset, *this);
  FillDropdown();
  FillPanel();
}

void SkillTool_AttackPresetSetting::FillDropdown() {
  std::vector<std::string> names;
  int selected = 0;
  for (const Animation& animation : _toolPlayerObject->GetSkeletonData().animations) {
    // The count of names so far is the index this animation is about to get. If no name matches,
    // the first entry is selected.
    if (animation.name == _preset->AnimtaionName) selected = CountOf(names);
    names.push_back(animation.name);
  }
  dropDownAnimationName->SetOptions(std::move(names));
  // Set silently, so that filling the list does not run SetAnimationName and replace a name that
  // the skeleton lacks.
  dropDownAnimationName->SetValueWithoutNotify(selected);
}

void SkillTool_AttackPresetSetting::FillPanel() {
  txtPresetName->SetText(_preset->name);
  ipfAnimationName->SetTextWithoutNotify(_preset->AnimtaionName);
  // Merely picking a preset must not cut its delay down to the slider's.
  sliderDamageDelay->SetRange(0, std::max(sliderDamageDelay->MaxValue(), _preset->DamageDelay));
  sliderDamageDelay->SetValueWithoutNotify(_preset->DamageDelay);
  // The silent update above runs no handler, so the text is refreshed by this direct call.
  SetDamageDelayValue(_preset->DamageDelay);
}

void SkillTool_AttackPresetSetting::SetDamageDelayValue(float value) {
  txtDamageDelay->SetText(Format("{0:F}", value));
  // Stores what the slider holds, not the argument, so FillPanel has to widen the range and set
  // the slider before it calls this. If the maximum is 1 and the delay 1.5, the range first
  // becomes 0 to 1.5.
  _preset->DamageDelay = sliderDamageDelay->Value();
}

void SkillTool_AttackPresetSetting::SetAnimationName(int index) {
  _preset->AnimtaionName = dropDownAnimationName->Options().at(index);
  ipfAnimationName->SetTextWithoutNotify(_preset->AnimtaionName);
}

void SkillTool_AttackPresetSetting::AcceptShakePreset(const ShakePreset* shakePreset) {
  // Only the pointer changes. The effect preset stays shared with other swings that point to it.
  _preset->ShakePreset = shakePreset;
}

void SkillTool_AttackPresetSetting::AcceptBlackoutPreset(const BlackoutPreset* blackoutPreset) {
  _preset->BlackoutPreset = blackoutPreset;
}

void SkillTool_AttackPresetSetting::Save() {
  // No preset is there to write to until Init has run.
  if (_preset == nullptr) return;
  SetAnimationName(dropDownAnimationName->Value());
  _preset->DamageDelay = sliderDamageDelay->Value();
}

void SkillTool_AttackPresetSetting::RevertAttackPreset() {
  // The backup itself is left as it is, so the same state can be brought back again after further
  // edits.
  CopyEditableFields(_backup, *_preset);
  FillDropdown();
  FillPanel();
}

void SkillTool_AttackPresetSetting::PlayAttackPreset() {
  _toolPlayerObject->SetAttackPreset(_preset);
  _toolPlayerObject->ChangeStateToAttack();
}

}  // namespace raxen
