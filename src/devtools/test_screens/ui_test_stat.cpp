/*
 * Shows speeds and the camera size on sliders with texts, and writes changed speeds back to a stat
 * sheet. The change handlers go through Change, which stores the value, has the fighting hero
 * refresh and redraws through Refresh, as a RefreshEvent also does. OnStart has to set the
 * player's sheet before that, since Refresh reads through the pointer.
 */
#include "devtools/test_screens/ui_test_stat.h"

#include "battle/battles/battle_manager.h"
#include "battle/characters/player_object.h"
#include "battle/characters/raxen_ability.h"
#include "battle/presentation/battle_camera.h"
#include "framework/format.h"
#include "gamedata/save/player_data_manager.h"
#include "ui/kit/kit.h"

namespace raxen {

UI_TestStat::UI_TestStat() {
  for (const Enum_StatType speed : {Enum_StatType::AttackSpeed, Enum_StatType::MoveSpeed}) {
    _raxenStat[speed] = RaxenerStat().GetStatValue(speed, true);
  }
}

void UI_TestStat::OnStart() {
  GameEventManager::AddListener<RefreshEvent>(*this);
  _playerStat = &PlayerDataManager::PlayerDataContainer().Stat;
  Refresh();
  SafeSetActive(false);
}

void UI_TestStat::Change(Stat& sheet, Enum_StatType type, float value) {
  sheet[type] = value;
  // The hero fights with a copy of the player's sheet.
  BattleManager::Instance().PlayerObject()->RefreshStat();
  Refresh();
}

void UI_TestStat::InitCameraSlider() {
  // The range is centred on 1, the value it starts at: a third less to a third more.
  _cameraSize.slider->SetRange(0.6666666f, 1.3333334f);
  _cameraSize.slider->SetValue(1);
}

void UI_TestStat::Refresh() {
  using enum Enum_StatType;
  _attackSpeed.Show("공격 속도 : {0:N2}", (*_playerStat)[AttackSpeed]);
  _raxenAttackSpeed.Show("광폭화 공격 속도 : {0:N2}", _raxenStat[AttackSpeed]);
  _moveSpeed.Show("이동 속도 : {0:N2}", (*_playerStat)[MoveSpeed]);
  _raxenMoveSpeed.Show("광폭화 이동 속도 : {0:N2}", _raxenStat[MoveSpeed]);
  _cameraSize.Show("카메라 크기: {0}", BattleCamera::Instance().CameraSize());
}

void UI_TestStat::ReadOut::Show(std::string_view pattern, double value) const {
  // Set without notice, so that showing a value does not count as a change by hand.
  slider->SetValueWithoutNotify(static_cast<float>(value));
  text->SetText(Format(pattern, static_cast<float>(value)));
}

}  // namespace raxen
