#pragma once

#include <vector>

#include "ui/framework/ui_base_slot.h"

namespace raxen {

struct SpecSkill;

/// One slot of the preset being edited: a skill, nothing, or a padlock.
class UI_Skill_Preset_Slot final : public UI_BaseSlot<const SpecSkill*> {
 public:
  static constexpr float kSize = 116;

  void Layout(kit::Node root);

  /// Null leaves the slot empty.
  void Init(const SpecSkill* data, int slotIndex);
  void Init(const SpecSkill* data) override;
  void OnClick();

 private:
  Image* _imgFrame = nullptr;
  Image* _imgSkillIcon = nullptr;
  Image* _imgLock = nullptr;
  int _slotIndex = 0;
  bool _isLock = false;
};

/// The choice of the preset to edit, and that preset's active or passive slots.
class UI_Skill_Preset final : public GameBehaviour {
 public:
  /// The row of slots, which is at the right end.
  static constexpr float kSlotsWidth = 500;

  void Layout(kit::Node root);
  void InitPresetIndex(bool isPassive, int index);
  void Refresh(bool isPassive);

  void OnClickPreset1Button(bool isOn) { OnToggle(0, isOn); }
  void OnClickPreset2Button(bool isOn) { OnToggle(1, isOn); }
  void OnClickPreset3Button(bool isOn) { OnToggle(2, isOn); }
  void OnClickPreset4Button(bool isOn) { OnToggle(3, isOn); }

 private:
  void OnToggle(int preset, bool isOn);

  std::vector<UI_Skill_Preset_Slot*> _skillPresetSlots;
  std::vector<Toggle*> _toggles;
  std::vector<int> _equippedSkillIndex;
  int _selectedPreset = 0;
};

}  // namespace raxen
