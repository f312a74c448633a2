/*
 * Runs the skill screen around three pieces of state: the tab, the chosen skill and the preset
 * being edited. Taps on the cells, the detail panel and the preset slots end up here and change
 * that state or the saved skill data; Refresh redraws the children from both. _skills and
 * _slotList run in parallel, so a skill's index is also the index of its cell.
 */
#include "ui/screens/skill/ui_skill.h"

#include <algorithm>

#include "engine/core/numeric.h"
#include "framework/sound_manager.h"
#include "gamedata/progression/skill_data.h"
#include "gamedata/save/alarm_manager.h"
#include "gamedata/save/guide_data.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/spec/spec_data_manager.h"
#include "ui/framework/ui_manager.h"
#include "ui/kit/kit.h"
#include "ui/screens/skill/ui_skill_enchant_panel.h"
#include "ui/screens/skill/ui_skill_preset.h"

namespace raxen {

void UI_Skill::OnCreate() {
  UI_BaseContent::OnCreate();
  // Open does not rebuild the list, so the first one is built here.
  OnClickActiveSkillCategory(true);
}

void UI_Skill::Open() {
  // Set before the base class opens the screen, so that nothing it does there sees the preset of
  // the last visit.
  _selectedPreset = PlayerDataManager::SkillData().CurrentPresetIndex;
  UI_BaseContent::Open();
}

void UI_Skill::Close() {
  AlarmManager::Instance().ClearAllSkillAlarm();
  UI_BaseContent::Close();
}

void UI_Skill::Refresh() {
  _enchantPanel->Refresh();
  _onNothingChosen->SetActive(_selectedData == nullptr);
  _skillPreset->InitPresetIndex(_isPassive, _selectedPreset);
  // Runs to the number of skills, not of cells: the cells past it hold null, which their Refresh
  // would dereference.
  for (size_t i = 0; i < _skills.size(); ++i) {
    _slotList[i]->Refresh();
    _slotList[i]->SetSelectFrame(_skills[i] == _selectedData);
  }

  const SkillData& skills = PlayerDataManager::SkillData();
  _alarmActive->SetActive(skills.IsEnableLevelUpExist(false));
  _alarmPassive->SetActive(skills.IsEnableLevelUpExist(true));
  // Reads back the two dots set just above, so it must come after them.
  _alarmLevelUp->SetActive(_alarmActive->ActiveSelf() || _alarmPassive->ActiveSelf());
}

void UI_Skill::OnGameEvent(RefreshEvent e) {
  if (e.Type == Enum_RefreshEventType::Skill) Refresh();
}

void UI_Skill::OnClickActiveSkillCategory(bool isOn) {
  if (isOn) ShowCategory(false);
}

void UI_Skill::OnClickPassiveSkillCategory(bool isOn) {
  if (isOn) ShowCategory(true);
}

void UI_Skill::ShowCategory(bool isPassive) {
  (isPassive ? _togglePassive : _toggleActive)->SetIsOn(true);
  _isPassive = isPassive;
  // The choice belongs to the tab being left. Closing the panel below drops its skill too, so the
  // final Refresh does not fill it again.
  _selectedData = nullptr;
  SetEquipMode(false);
  _enchantPanel->Close();
  RebuildList();
  Refresh();
}

void UI_Skill::RebuildList() {
  const SpecDataManager& spec = SpecDataManager::Instance();
  _skills = _isPassive ? spec.GetSpecSkillPassive() : spec.GetSpecSkillActive();
  // Highest grade first, and within a grade the highest id: (3, 5), (3, 2), (2, 9).
  std::ranges::sort(_skills, std::greater(), [](const SpecSkill* row) { return std::pair(row->grade, row->fieldID); });

  Expand(CountOf(_skills) - CountOf(_slotList));
  // Going from 20 skills to 12 leaves cells 12 to 19 over; null hides them.
  for (size_t i = 0; i < _slotList.size(); ++i) _slotList[i]->Init(i < _skills.size() ? _skills[i] : nullptr);
}

void UI_Skill::OnSelectEquipment(const SpecSkill* data) {
  _selectedData = data;
  _enchantPanel->InitSkill(data);
  Refresh();
}

UI_Skill_Slot* UI_Skill::FindSlot(const SpecSkill* data) const {
  const auto listed = std::ranges::find(_skills, data);
  return listed != _skills.end() ? _slotList[listed - _skills.begin()] : nullptr;
}

void UI_Skill::TryEquipSkill(int selectedSkillIndex) {
  SkillData& skills = PlayerDataManager::SkillData();
  if (skills.IsEquippedByPreset(selectedSkillIndex, _selectedPreset)) {
    return skills.TryUnEquip(selectedSkillIndex, _selectedPreset);
  }

  const int slot = skills.GetEmptySlotIndex(selectedSkillIndex, _selectedPreset);
  // A negative index means that no slot is free. Nothing is equipped yet; that waits until
  // TrySwapSkill learns which skill is to go.
  if (slot < 0) return SetEquipMode(true);
  skills.TryEquip(selectedSkillIndex, slot, _selectedPreset);
  PlayerDataManager::GuideData().ProgressGuide(Enum_GuideType::Guide_Skill_Equip, 1);
  SoundManager::Instance().PlaySound("raxen_sfx_skill_equip");
}

void UI_Skill::TrySwapSkill(const SpecSkill* data) {
  // Preset slots send their taps here in either mode, and outside equip mode they have no effect.
  if (!_isEquipMode || _selectedData == nullptr) return;
  SkillData& skills = PlayerDataManager::SkillData();
  // Equip mode outlasts the choice of another skill, which the player may not own.
  if (skills.Levels.at(_selectedData->fieldID) <= 0) return;

  // The skill that leaves comes before the one that enters. The latter is the current choice: if
  // skill 7 began equip mode and 9 was chosen since, 9 goes in.
  skills.TrySwapSkill(_isPassive, _selectedPreset, data->fieldID, _selectedData->fieldID);
  SetEquipMode(false);
  SoundManager::Instance().PlaySound("raxen_sfx_skill_equip");
}

void UI_Skill::SetEquipMode(bool isOn) {
  _isEquipMode = isOn;
  _onEquipMode->SetActive(isOn);
}

void UI_Skill::ChangePreset(int i) {
  _selectedPreset = i;
  Refresh();
}

void UI_Skill::OnClickSkillGacha() { UIManager::Instance().Open(Enum_UIType::Gacha_Skill); }

void UI_Skill::OnClickSkillAllLevelUp() {
  if (PlayerDataManager::SkillData().TryLevelUpAll()) SoundManager::Instance().PlaySound("raxen_sfx_skill_upgrade");
}

}  // namespace raxen
