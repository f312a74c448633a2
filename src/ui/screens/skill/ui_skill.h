#pragma once

#include <vector>

#include "framework/refresh_event.h"
#include "ui/framework/ui_base_content.h"
#include "ui/screens/skill/ui_skill_slot.h"

namespace raxen {

class UI_Skill_EnchantPanel;
class UI_Skill_Preset;

/// The skill screen: the active or the passive skills, the details of the chosen one, and the slots of a preset. It
/// edits any of the presets; which one the fight uses is switched on the HUD.
class UI_Skill final : public UI_BaseContent<UI_Skill, UI_Skill_Slot>, public GameEventListener<RefreshEvent> {
 public:
  void Layout(kit::Node root);

  /// Starts on the preset that the fight uses. The tab and the chosen skill are as they were left.
  void Open() override;
  void Close() override;
  void Refresh() override;
  void OnGameEvent(RefreshEvent e) override;

  void OnClickActiveSkillCategory(bool isOn);
  void OnClickPassiveSkillCategory(bool isOn);
  void OnSelectEquipment(const SpecSkill* data);
  const SpecSkill* SelectedSkill() const { return _selectedData; }

  /// The cell that shows a skill; null for one of the other tab.
  UI_Skill_Slot* FindSlot(const SpecSkill* data) const;

  /// Takes the skill out of the preset, or puts it into the first free slot. With no slot free, equip mode begins.
  void TryEquipSkill(int selectedSkillIndex);

  /// In equip mode, puts the chosen skill in the place of `data`.
  void TrySwapSkill(const SpecSkill* data);

  /// Whether the player is being asked which equipped skill is to make room.
  bool IsEquipMode() const { return _isEquipMode; }
  void SetEquipMode(bool isOn);

  int SelectedPreset() const { return _selectedPreset; }
  void ChangePreset(int i);

  void OnClickSkillGacha();
  void OnClickSkillAllLevelUp();

 private:
  void OnCreate() override;
  void OnActivate() override { GameEventRegister::AddGameEventListening<RefreshEvent>(*this); }
  void OnDeactivate() override { GameEventRegister::RemoveGameEventListening<RefreshEvent>(*this); }
  void ShowCategory(bool isPassive);
  void RebuildList();

  UI_Skill_Preset* _skillPreset = nullptr;
  UI_Skill_EnchantPanel* _enchantPanel = nullptr;
  Toggle* _toggleActive = nullptr;
  Toggle* _togglePassive = nullptr;
  SceneObject* _onNothingChosen = nullptr;
  SceneObject* _onEquipMode = nullptr;
  SceneObject* _alarmLevelUp = nullptr;
  SceneObject* _alarmActive = nullptr;
  SceneObject* _alarmPassive = nullptr;

  /// The tab's skills, in the order of the cells.
  std::vector<const SpecSkill*> _skills;
  int _selectedPreset = 0;
  const SpecSkill* _selectedData = nullptr;
  bool _isPassive = false;
  bool _isEquipMode = false;
};

}  // namespace raxen
