#pragma once

#include <string_view>
#include <vector>

#include "battle/presentation/presets.h"
#include "engine/scene/component.h"
#include "ui/kit/node_fwd.h"

namespace raxen {

class SkillTool_AttackPresetSetting;
class Tool_PlayerObject;

/// Steps through the presets of one camera effect, to try one and to give it to the swing that is being edited.
template <class Preset>
class SkillTool_EffectPresetSetting : public Component {
 public:
  void Init(const Preset* preset, SkillTool_AttackPresetSetting& attackPresetSetting);

  /// Shows a preset, or that there is none.
  void InitializePanel(const Preset* preset);

  void MoveToPreviousPreset() { Move(-1); }
  void MoveToNextPreset() { Move(1); }
  virtual void AcceptToAttackPreset() = 0;

  /// Presets are written in assets/presets/, not from here.
  void LoadPresetFromPath() {}
  void Focus() {}

 protected:
  /// Returns the row of buttons, for the one that plays the effect.
  kit::Node LayOutSteps(kit::Node root, std::string_view title);

  const Preset* _currentPreset = nullptr;
  SkillTool_AttackPresetSetting* _attackPresetSetting = nullptr;

 private:
  void Move(int step);

  Text* txtPresetName = nullptr;
  std::vector<Preset*> _loadedPresets = Presets<Preset>::All();
  /// -1 while there is no preset.
  int _loadedIndex = -1;
};

class SkillTool_ShakePresetSetting final : public SkillTool_EffectPresetSetting<ShakePreset> {
 public:
  void Layout(kit::Node root);

  void AcceptToAttackPreset() override;
  void PlayShake();
  void CreateShakePresetAsset() {}
};

class SkillTool_BlackoutPresetSetting final : public SkillTool_EffectPresetSetting<BlackoutPreset> {
 public:
  void Layout(kit::Node root);

  void AcceptToAttackPreset() override;
  void PlayBlackout();
  void CreateBlackoutPresetAsset() {}
};

/// Edits one swing in place. The edits last until the program ends, and are written nowhere.
class SkillTool_AttackPresetSetting final : public Component {
 public:
  void Layout(kit::Node root);

  /// What the preset holds now is what RevertAttackPreset will bring back.
  void Init(AttackPreset& preset, Tool_PlayerObject& toolPlayerObject);

  void SetDamageDelayValue(float value);
  void SetAnimationName(int index);
  void AcceptShakePreset(const ShakePreset* shakePreset);
  void AcceptBlackoutPreset(const BlackoutPreset* blackoutPreset);
  void Save();
  void RevertAttackPreset();
  void PlayAttackPreset();
  void Focus() {}

 private:
  void FillDropdown();
  void FillPanel();

  SkillTool_ShakePresetSetting* ShakePresetSetting = nullptr;
  SkillTool_BlackoutPresetSetting* BlackoutPresetSetting = nullptr;
  Text* txtPresetName = nullptr;
  Text* txtDamageDelay = nullptr;
  InputField* ipfAnimationName = nullptr;
  Dropdown* dropDownAnimationName = nullptr;
  Slider* sliderDamageDelay = nullptr;

  AttackPreset* _preset = nullptr;
  Tool_PlayerObject* _toolPlayerObject = nullptr;
  AttackPreset _backup;
};

/// Presets are made by writing them in assets/presets/, so in the running game none of these yields one.
class PresetCreator {
 public:
  static AttackPreset* CreateAttackPresetAsset(std::string_view /*name*/, bool /*highlight*/) { return nullptr; }
  static SkillEffectPreset* CreateSkillPresetAsset(std::string_view /*name*/, bool /*highlight*/) { return nullptr; }
  static BattleFlowPreset* CreateBattleFlowPresetAsset(std::string_view /*name*/, bool /*highlight*/) {
    return nullptr;
  }
  static ShakePreset* CreateShakePresetAsset() { return nullptr; }
  static BlackoutPreset* CreateBlackoutPresetAsset() { return nullptr; }
  static void Focus(std::string_view /*path*/) {}
};

}  // namespace raxen
