/*
 * Fills the detail panel for the chosen skill and acts on its two buttons. UI_Skill hands over a
 * skill through InitSkill and calls Refresh each time it redraws itself; a null _data stands for a
 * closed panel. Equipping is passed back to UI_Skill, which holds the preset being edited, while
 * levelling up is done here and announced with a RefreshEvent.
 */
#include "ui/screens/skill/ui_skill_enchant_panel.h"

#include "battle/skills/player_skill.h"
#include "battle/skills/player_skill_manager.h"
#include "engine/particles/particle_effect.h"
#include "framework/asset_manager.h"
#include "framework/sound_manager.h"
#include "gamedata/progression/skill_data.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/spec/color_value.h"
#include "gamedata/spec/localize.h"
#include "gamedata/spec/spec_rows.h"
#include "ui/kit/kit.h"
#include "ui/screens/skill/ui_skill.h"

namespace raxen {

namespace {

std::string Highlighted(float value) { return Format("<color=#79FE0C>{0}</color>", value); }

}  // namespace

// Needs a skill, never null, since its id is read at once. _data has to be set before Refresh,
// which does nothing without it.
void UI_Skill_EnchantPanel::InitSkill(const SpecSkill* data) {
  _data = data;
  _selectedSkillIndex = data->fieldID;
  _selectedSkillSlot->Init(data);
  Refresh();
  Object().SetActive(true);
}

void UI_Skill_EnchantPanel::Close() {
  _data = nullptr;
  Object().SetActive(false);
}

void UI_Skill_EnchantPanel::Refresh() {
  // UI_Skill::Refresh calls this even when no skill is chosen.
  if (_data == nullptr) return;
  _selectedSkillSlot->Refresh();
  RefreshDescription();
  RefreshButtons();
}

void UI_Skill_EnchantPanel::RefreshDescription() {
  const int id = _selectedSkillIndex;
  _imgGlow->SetColor(ColorValue::GetColorByGrade(_data->grade).WithAlpha(0.55f));
  // The id is padded to two digits, so skill 7 looks up Skill_07.
  Localize::SetLocalizeText(*_txtSkillName, Format("Skill_{0:D2}", id));
  if (const PlayerSkill* skill = PlayerSkillManager::Instance().GetSkill(id)) {
    Localize::SetLocalizeText(*_txtSkillDesc, Format("Skill_{0:D2}_Description", id), Highlighted(skill->Value()),
                              Highlighted(skill->SubValue()));
  }
  Localize::SetLocalizeText(*_txtSkillCooldown, _data->cooldown > 0 ? "UISkill_CoolDown" : "UISkill_NoCoolDown",
                            _data->cooldown);
}

void UI_Skill_EnchantPanel::RefreshButtons() {
  const SkillData& skills = PlayerDataManager::SkillData();
  const int id = _selectedSkillIndex;
  const int level = skills.Levels.at(id);
  // Level 0 means not owned. The two buttons take turns: one is shown exactly when the other is
  // hidden.
  _btnEquip->Object().SetActive(level != 0);
  _btnDisable->Object().SetActive(level == 0);
  // Asks about the preset being edited, which need not be the one in use.
  const bool isEquipped = skills.IsEquippedByPreset(id, UI_Skill::Instance().SelectedPreset());
  Localize::SetLocalizeText(*_txtSkillEquipInfo, isEquipped ? "UISkill_UnEquip" : "UISkill_Equip");

  const bool canLevelUp = skills.IsEnableLevelUp(id);
  _imgLevelUpSkillIcon->SetSprite(AssetManager::Instance().GetSprite(Enum_RewardType::Skill, id));
  // With 3 copies and a cost of 5 this reads "3 / 5"; at the highest level there is no next cost
  // to show.
  _txtRequireAmount->SetText(level < SkillData::GetSkillMaxLevel()
                                 ? Format("{0} / {1}", skills.Counts.at(id), skills.GetLevelUpCost(id))
                                 : "Max Lv.");
  _txtRequireAmount->SetColor(ColorValue::GetTextColor(canLevelUp));
  _btnLevelUp->SetInteractable(canLevelUp);
  _alarm->SetActive(canLevelUp);
}

void UI_Skill_EnchantPanel::OnClickEquipButton() {
  if (PlayerDataManager::SkillData().Levels.at(_selectedSkillIndex) <= 0) return;
  UI_Skill::Instance().TryEquipSkill(_selectedSkillIndex);
}

void UI_Skill_EnchantPanel::OnClickEnchantButton() {
  if (!PlayerDataManager::SkillData().TryLevelUp(_selectedSkillIndex)) return;
  _levelUp->Play();
  // Sent after the level has changed, so that UI_Skill, which listens while active, redraws the
  // list and this panel with the new level.
  RefreshEvent::Trigger(Enum_RefreshEventType::Skill);
  SoundManager::Instance().PlaySound("raxen_sfx_skill_upgrade");
}

}  // namespace raxen
