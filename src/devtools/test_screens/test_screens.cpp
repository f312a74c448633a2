/*
 * Moves the running game to chosen stages and dungeons and fills a test skill bar, working through
 * the singleton managers. Stage jumps all end in PlayStage, which clamps the level; the previous
 * and next buttons go through SettleOnStage, which writes the save data first.
 */
#include "devtools/test_screens/test_screens.h"

#include "battle/battles/battle_manager.h"
#include "battle/skills/player_active_skill.h"
#include "battle/skills/player_skill_manager.h"
#include "devtools/dev_tools.h"
#include "devtools/number_input.h"
#include "devtools/test_screens/ui_test_stat.h"
#include "engine/widgets/input_field.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/save/stage_data.h"
#include "ui/hud/ui_skill_bar_icon.h"

namespace raxen {

namespace {

int CurrentLevel() {
  const Battle* battle = BattleManager::Instance().CurrentBattle();
  // Without a battle the level counts as 0, so OnClickPre does nothing and OnClickNext asks for
  // stage 1.
  return battle != nullptr ? battle->Level() : 0;
}

void PlayStage(int level) {
  BattleManager::Instance().BattleInitialize(Enum_BattleType::Stage, StageData::ClampToTable(level), true);
}

void SettleOnStage(int level) {
  StageData& stages = PlayerDataManager::StageData();
  // Both fields take the clamped level, so going on from the last stage plays that stage again.
  stages.StageLevel = stages.HighestStageLevel = StageData::ClampToTable(level);
  PlayStage(level);
}

}  // namespace

void TestSc::OnLoadScene() { OpenSimulator(); }

void UI_Test_Dungeon::Enter(Enum_BattleType dungeon) { BattleManager::Instance().BattleInitialize(dungeon, 0, true); }

void UI_Test_Stage::OnClickGoButton() {
  // Text that yields no number starts nothing.
  if (const auto level = ReadTypedNumber<int>(_inputStage->GetText())) PlayStage(*level);
}

void UI_Test_Stage::OnClickPre() {
  if (CurrentLevel() > 0) SettleOnStage(CurrentLevel() - 1);
}

void UI_Test_Stage::OnClickNext() { SettleOnStage(CurrentLevel() + 1); }

void UI_TestSkillBar::OnStart() {
  int index = 0;
  // Icons and skills are paired by position: the first icon gets skill 0, the second skill 1.
  for (UI_SkillBarIcon* icon : Object().GetComponentsInChildren<UI_SkillBarIcon>()) {
    icon->InitSkill(PlayerSkillManager::Instance().GetActiveSkill(index++));
  }
}

void TestScreens::OnClickStat() { _testStat->OnClickButton(); }

}  // namespace raxen
