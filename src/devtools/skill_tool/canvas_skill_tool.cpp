/*
 * Turns the controls of the skill preview into calls on the hero, the practice target and the
 * battle manager. Three indexes remember the chosen swing, skill and background, and each is moved
 * by an Add method that also rewrites its label. A chosen swing or skill reaches the hero when its
 * Play method runs. Changing a weapon or the mode redraws the outfit and then returns to the first
 * swing.
 */
#include "devtools/skill_tool/canvas_skill_tool.h"

#include <algorithm>

#include "battle/battles/battle_manager.h"
#include "battle/characters/raxen_ability.h"
#include "battle/skills/player_active_skill.h"
#include "battle/skills/player_skill_manager.h"
#include "battle/skills/weapon_ability.h"
#include "devtools/dev_tools.h"
#include "devtools/skill_tool/preset_settings.h"
#include "devtools/skill_tool/tool_abilities.h"
#include "devtools/skill_tool/tool_battle.h"
#include "devtools/skill_tool/tool_characters.h"
#include "devtools/skill_tool/tool_weapon_manager.h"
#include "engine/core/numeric.h"
#include "framework/format.h"
#include "ui/kit/kit.h"

namespace raxen {

namespace {

// Skill indexes run from 0 to this one, so there are two to step through.
constexpr int kLastSkillIndex = 1;
constexpr double kTestDamage = 1234567890;

// The saturating sum keeps a huge step from overflowing before it is clamped. The outer max has
// the last word, so a last of -1, from an empty list, still gives 0. From index 1 with last 1, a
// step of 1 stays at 1.
int Stepped(int index, int step, int last) { return std::max(0, std::min(SaturatingAdd(index, step), last)); }

}  // namespace

void CanvasSkillTool::OnStart() {
  _skillManager = &PlayerSkillManager::Instance();
  // At index 0 a reset is a step of zero: it moves nothing, but loads the preset and fills the
  // labels. The skill reset reads _skillManager, so that is set first.
  ResetAttackPresetIndex();
  ResetSkillPresetIndex();
  AddBackgroundSetIndex(0);
  ShowOutfit();
  _sliderAttackSpeed->SetValue(static_cast<float>(_player->Stat[Enum_StatType::AttackSpeed]));
  _sliderMoveSpeed->SetValue(static_cast<float>(_player->Stat[Enum_StatType::MoveSpeed]));
}

void CanvasSkillTool::OnFrame() {
  // Raxen mode also ends by itself.
  if (_toggleRaxen->IsOn() && !_player->GetAbility<RaxenAbility>()->IsRaxenMode()) {
    // Setting the toggle silently keeps ChangeRaxenMode from running, which would also throw the
    // user back to the first swing. With the toggle off, the condition fails on the next frame, so
    // the outfit is redrawn once.
    _toggleRaxen->SetIsOnWithoutNotify(false);
    ShowOutfit();
  }
}

void CanvasSkillTool::AddAttackPresetIndex(int number) {
  _attackPresetIndex =
      Stepped(_attackPresetIndex, number, _player->GetAbility<WeaponAbility>()->AttackPresetCount() - 1);
  SetCurrentAttackPreset();
}

void CanvasSkillTool::ResetAttackPresetIndex() { AddAttackPresetIndex(-_attackPresetIndex); }

void CanvasSkillTool::SetCurrentAttackPreset() {
  _currentAttackPreset = _player->GetAbility<WeaponAbility>()->GetNormalAttackPresetList().at(_attackPresetIndex);
  txtAttackPresetName->SetText(_currentAttackPreset->name);
  // The editor gets the preset itself, not a copy, so PlayAttack plays it with the edits made
  // there.
  AttackPresetSetting->Init(*_currentAttackPreset, *_player);
}

void CanvasSkillTool::AddSkillPresetIndex(int number) {
  _skillPresetIndex = Stepped(_skillPresetIndex, number, kLastSkillIndex);
  const PlayerActiveSkill* skill = _skillManager->GetActiveSkill(_skillPresetIndex);
  // A slot may hold no skill, and its label is then blank.
  txtSkillPresetName->SetText(skill != nullptr ? skill->Object().Name() : "");
}

void CanvasSkillTool::ResetSkillPresetIndex() { AddSkillPresetIndex(-_skillPresetIndex); }

void CanvasSkillTool::AddBackgroundSetIndex(int number) {
  // The last enumerator is the upper bound, so a background added after Dungeon has to take its
  // place here.
  _backgroundSetIndex = Stepped(_backgroundSetIndex, number, static_cast<int>(Enum_BackgroundType::Dungeon));
  txtBackgroundSetName->SetText(EnumUtils::ToEnumString(static_cast<Enum_BackgroundType>(_backgroundSetIndex)));
}

void CanvasSkillTool::PlayAttack() {
  _player->SetAttackPreset(_currentAttackPreset);
  _player->ChangeStateToAttack();
}

void CanvasSkillTool::PlaySkill() {
  _player->SetSkillPresetIndex(_skillPresetIndex);
  _player->ChangeStateToSkill();
}

void CanvasSkillTool::PlayIdle() { _player->ChangeStateToIdle(); }

void CanvasSkillTool::PlayRun() { _player->ChangeStateToRun(); }

void CanvasSkillTool::ChangeWeapon(bool isLeft, int weaponIndex) {
  // Stepping from 0 serves as a plain clamp: -1 becomes 0, and an index past the end becomes the
  // last weapon type.
  const int weapon = Stepped(0, weaponIndex, static_cast<int>(Enum_WeaponType::Count) - 1);
  // The weapon manager has to change first, because ShowOutfit reads the combination and the right
  // hand back from it.
  Tool_WeaponManager::Instance().ChangeWeapon(isLeft, static_cast<Enum_WeaponType>(weapon));
  ShowOutfit();
  ResetAttackPresetIndex();
}

void CanvasSkillTool::ChangeRaxenMode(bool isOn) {
  // The hero switches first, since ShowOutfit asks the RaxenAbility which skin to show.
  _player->ChangeRaxenMode(isOn);
  ShowOutfit();
  ResetAttackPresetIndex();
}

void CanvasSkillTool::ShowOutfit() {
  const Tool_WeaponManager& weapons = Tool_WeaponManager::Instance();
  txtCurrentWeaponCombination->SetText(EnumUtils::ToEnumString(weapons.GetCurrentCombination()));
  // The skin comes first, since it resets the hands.
  _player->GetAbility<Tool_RaxenAbility>()->ChangeRaxenSkin(_player->GetAbility<RaxenAbility>()->IsRaxenMode());
  Tool_WeaponAbility& hands = *_player->GetAbility<Tool_WeaponAbility>();
  hands.RefreshWeapon();
  hands.SetRightWeapon(EnumUtils::ToEnumStringToLower(weapons.RightHand()));
}

void CanvasSkillTool::ChangeContinuousAttackMode(bool isOn) { _player->ChangeContinuousAttackMode(isOn); }

void CanvasSkillTool::ChangeRandomAttackMode(bool isOn) { _player->ChangeRandomAttackMode(isOn); }

void CanvasSkillTool::SetPlayerAttackSpeed(float speed) {
  txtAttackSpeed->SetText(Format("공격 속도 : {0:N2}", speed));
  _player->SetPlayerAttackSpeed(speed);
}

void CanvasSkillTool::SetPlayerMoveSpeed(float speed) {
  txtMoveSpeed->SetText(Format("이동 속도 : {0:N2}", speed));
  _player->SetPlayerMoveSpeed(speed);
}

void CanvasSkillTool::ShowDamageText(bool isCritical) {
  _target->TryTakeHit(kTestDamage, isCritical ? Enum_DamageType::Critical : Enum_DamageType::Normal, nullptr);
}

void CanvasSkillTool::StartToolBattle() {
  _target->SafeSetActive(false);
  BattleManager::Instance().BattleInitialize(Enum_BattleType::Tool, 0, true);
  // Layout leaves this button off, because its handler asks the battle manager for a ToolBattle,
  // and a battle of that type is begun here.
  _btnBossChallenge->SetInteractable(true);
  ShowOutfit();
}

void CanvasSkillTool::OnClickBossChallenge() {
  BattleManager::Instance().GetBattle<ToolBattle>()->OnClickBossChallenge();
}

void CanvasSkillTool::OnClickBack() { ReturnToGame(); }

}  // namespace raxen
