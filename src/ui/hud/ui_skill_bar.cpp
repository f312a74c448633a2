/*
 * Keeps the skill icons and the preset switch of the HUD in step with the saved skill data. Each
 * SkillIconRow serves one kind of skill, active or passive, and hands the equipped skills to its
 * icons in slot order, at the start, on Skill events and when a battle starts. UI_SkillBar handles
 * the presets and the auto toggle, and counts the time between two changes of preset.
 */
#include "ui/hud/ui_skill_bar.h"

#include <algorithm>

#include "battle/skills/player_active_skill.h"
#include "battle/skills/player_skill_manager.h"
#include "engine/core/numeric.h"
#include "engine/platform/time.h"
#include "framework/debug.h"
#include "framework/sound_manager.h"
#include "gamedata/progression/skill_data.h"
#include "gamedata/save/option_manager.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/spec/localize.h"
#include "ui/framework/ui_toasts.h"
#include "ui/guide/guide_manager.h"
#include "ui/hud/ui_skill_bar_icon.h"
#include "ui/kit/kit.h"

namespace raxen {

namespace {

// The wait in seconds. A tap at exactly 5 is still refused, as the comparison includes it.
constexpr float kPresetRestTime = 5;

PlayerSkill* FindSkill(int index, bool isPassive) {
  if (isPassive) return PlayerSkillManager::Instance().GetPassiveSkill(index);
  return PlayerSkillManager::Instance().GetActiveSkill(index);
}

}  // namespace

void SkillIconRow::RefreshSkillBarIcons() {
  const std::vector<int>& equipped = PlayerDataManager::SkillData().GetEquippedIndex(_isPassive);
  if (_skillBarIcons.size() < equipped.size()) Debug::LogError("스킬 슬롯 갯수가 모자랍니다");
  // Runs to the shorter of the two lists: 6 equipped skills and 5 icons log the error and fill 5.
  // Icons beyond the equipped list keep what they had.
  for (int slot = 0; slot < std::min(CountOf(equipped), CountOf(_skillBarIcons)); ++slot) {
    // A null skill may be passed on, since InitSkill shows it as an empty slot.
    _skillBarIcons[slot]->InitSkill(FindSkill(equipped[slot], _isPassive), slot);
  }
}

void SkillIconRow::OnGameEvent(RefreshEvent e) {
  if (e.Type == Enum_RefreshEventType::Skill) RefreshSkillBarIcons();
}

void SkillIconRow::OnGameEvent(BattleEvent e) {
  if (e.Type == Enum_BattleEventType::BattleStart) RefreshSkillBarIcons();
}

void SkillIconRow::OnCreate() {
  GameEventRegister::AddGameEventListening<RefreshEvent>(*this);
  GameEventRegister::AddGameEventListening<BattleEvent>(*this);
}

void UI_SkillBar::Refresh() {
  const int preset = PlayerDataManager::SkillData().CurrentPresetIndex;
  // A preset without a toggle is skipped, and the toggles stay as they were.
  if (HasIndex(_toggles, preset)) _toggles[preset]->SetIsOn(true);
  // The toggle appears once the guide for equipping a skill is clear, which is why Guide events
  // refresh the bar.
  _toggleAutoSkill->Object().SetActive(GuideManager::Instance().IsClear(Enum_GuideType::Guide_Skill_Equip));
}

void UI_SkillBar::OnClickPresetButton(int i) {
  // The timer starts at 99, so the first change need not wait.
  if (_timer <= kPresetRestTime) {
    return UI_Toast_Message::Instance().Open(Localize::GetString("UIToast_Warning_SkillPreset"));
  }
  // A change that fails costs nothing: the timer runs on and no sound is played.
  if (!PlayerDataManager::SkillData().TryChangePreset(i)) return;
  _timer = 0;
  Refresh();
  SoundManager::Instance().PlaySound("raxen_sfx_item_equip");
}

void UI_SkillBar::OnToggleAutoSkill(bool isOn) { OptionManager::Instance().ToggleAutoSkill(isOn); }

void UI_SkillBar::OnGameEvent(RefreshEvent e) {
  if (e.Type == Enum_RefreshEventType::Guide) Refresh();
}

void UI_SkillBar::OnStart() {
  GameEventRegister::AddGameEventListening<RefreshEvent>(*this);
  // As a tap would: a switch stored on advances the guide's task of turning it on, and writes the options.
  _toggleAutoSkill->SetIsOn(OptionManager::Instance().Option().AutoSkill);
  Refresh();
}

void UI_SkillBar::OnFrame() { _timer += Time::Delta(); }

}  // namespace raxen
