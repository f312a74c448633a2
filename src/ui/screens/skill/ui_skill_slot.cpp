/*
 * Draws one skill cell, both in the list and as the picture in the detail panel. Init sets what
 * depends on the skill alone, and Refresh what changes with the player's progress and the preset
 * being edited. A tap makes the skill the choice of UI_Skill and turns off its alarm.
 */
#include "ui/screens/skill/ui_skill_slot.h"

#include "framework/asset_manager.h"
#include "framework/format.h"
#include "gamedata/progression/skill_data.h"
#include "gamedata/save/alarm_manager.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/spec/spec_rows.h"
#include "ui/kit/kit.h"
#include "ui/screens/skill/ui_skill.h"

namespace raxen {

namespace {

/// Dragonfall is held back: it has a row, but no place in the list.
constexpr int kUnlistedSkill = 13;

}  // namespace

void UI_Skill_Slot::Init(const SpecSkill* data) {
  // Kept even when the cell is hidden: UI_Skill refreshes the unlisted skill's cell too, and
  // Refresh reads _data.
  _data = data;
  const bool isListed = data != nullptr && data->fieldID != kUnlistedSkill;
  Object().SetActive(isListed);
  if (!isListed) return;

  const AssetManager& assets = AssetManager::Instance();
  _imgSkillIcon->SetSprite(assets.GetSprite(Enum_RewardType::Skill, data->fieldID));
  _imgGradeIcon->SetSprite(assets.GetGradeSprite(data->grade));
  _imgFrame->SetSprite(assets.GetFrameSprite(data->grade));
}

void UI_Skill_Slot::Refresh() {
  const SkillData& skills = PlayerDataManager::SkillData();
  const int id = _data->fieldID;
  const int level = skills.Levels.at(id);
  const int copies = skills.Counts.at(id);
  const int cost = skills.GetLevelUpCost(id);

  _txtSkillLevel->SetEnabled(level > 0);
  _txtSkillLevel->SetText(Format("Lv. {0}", level));
  _onNotOwned->SetActive(level <= 0);
  // Cast before dividing: 3 copies of 4 give 0.75, where whole numbers would give 0.
  _sliderAmount->SetValue(static_cast<float>(copies) / static_cast<float>(cost));
  _txtCount->SetText(Format("{0}/{1}", copies, cost));
  _onEquipped->SetActive(skills.IsEquippedByPreset(id, UI_Skill::Instance().SelectedPreset()));
  // A dot means that the skill can be levelled up or is new. The picture in the detail panel never
  // shows one.
  _alarm->SetActive(_role == Role::Entry && (skills.IsEnableLevelUp(id) || AlarmManager::Instance().IsNewSkill(id)));
}

void UI_Skill_Slot::SetSelectFrame(bool isSelected) { _onSelect->SetActive(isSelected); }

void UI_Skill_Slot::OnClickSlot() {
  UI_Skill::Instance().OnSelectEquipment(_data);
  AlarmManager::Instance().DisableSkillAlarm(_data->fieldID);
}

}  // namespace raxen
