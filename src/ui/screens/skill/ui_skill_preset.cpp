/*
 * Shows the slots of the preset being edited and passes taps on to UI_Skill. UI_Skill::Refresh
 * calls InitPresetIndex, which looks up the equipped ids and fills each slot; choosing another
 * preset goes back through ChangePreset, which ends in the same Refresh.
 */
#include "ui/screens/skill/ui_skill_preset.h"

#include "engine/core/numeric.h"
#include "framework/asset_manager.h"
#include "gamedata/progression/skill_data.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/spec/spec_data_manager.h"
#include "ui/kit/kit.h"
#include "ui/screens/skill/skill_slot_lock.h"
#include "ui/screens/skill/ui_skill.h"

namespace raxen {

void UI_Skill_Preset_Slot::Init(const SpecSkill* data, int slotIndex) {
  _slotIndex = slotIndex;
  // Asked again at each fill, so a slot that has opened loses its padlock at the next refresh.
  _isLock = !PlayerDataManager::SkillData().IsSlotUnlock(slotIndex);
  _imgLock->SetEnabled(_isLock);
  Init(data);
}

void UI_Skill_Preset_Slot::Init(const SpecSkill* data) {
  _data = data;
  _imgFrame->SetEnabled(data != nullptr);
  _imgSkillIcon->SetEnabled(data != nullptr);
  if (data == nullptr) return;
  const AssetManager& assets = AssetManager::Instance();
  _imgFrame->SetSprite(assets.GetFrameSprite(data->grade));
  _imgSkillIcon->SetSprite(assets.GetSprite(Enum_RewardType::Skill, data->fieldID));
}

void UI_Skill_Preset_Slot::OnClick() {
  // The lock is checked first. An open but empty slot ignores the tap.
  if (_isLock) {
    ExplainSkillSlotLock(_slotIndex);
  } else if (_data != nullptr) {
    UI_Skill::Instance().TrySwapSkill(_data);
  }
}

void UI_Skill_Preset::InitPresetIndex(bool isPassive, int index) {
  _selectedPreset = index;
  Refresh(isPassive);
}

void UI_Skill_Preset::Refresh(bool isPassive) {
  // Without notifying, because a notification could lead through OnToggle and ChangePreset back
  // into this method.
  if (HasIndex(_toggles, _selectedPreset)) _toggles[_selectedPreset]->SetIsOnWithoutNotify(true);
  _equippedSkillIndex = PlayerDataManager::SkillData().GetEquippedIndexByPreset(isPassive, _selectedPreset);

  const std::vector<SpecSkill>& rows = SpecDataManager::Instance().GetSpecSkill();
  for (int slot = 0; slot < CountOf(_skillPresetSlots); ++slot) {
    const int id = HasIndex(_equippedSkillIndex, slot) ? _equippedSkillIndex[slot] : SkillPreset::kEmptySlot;
    // The id serves as an index: skill 5 must be the row at index 5. An id outside the table
    // empties the slot. The slot keeps the pointer, so the rows must stay where they are.
    _skillPresetSlots[slot]->Init(HasIndex(rows, id) ? &rows[id] : nullptr, slot);
  }
}

void UI_Skill_Preset::OnToggle(int preset, bool isOn) {
  if (isOn) UI_Skill::Instance().ChangePreset(preset);
}

}  // namespace raxen
