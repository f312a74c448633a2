/*
 * Writes the level, experience and combat power. OnStart fetches the user data and draws
 * everything; after that experience is polled each frame, while level and power wait for refresh
 * events.
 */
#include "ui/hud/ui_user_level.h"

#include <cmath>

#include "framework/format.h"
#include "framework/number_text.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/save/user_data.h"
#include "ui/kit/kit.h"

namespace raxen {

void UI_UserLevel::Init() {
  _txtUserLevel->SetText(Format("lv{0}", _userData->level));
  // The range comes before ShowExp, which reads the maximum back from the slider for its text.
  _sliderUserExp->SetRange(0, _userData->GetNextLevelExp());
  ShowExp();
}

void UI_UserLevel::OnGameEvent(RefreshEvent e) {
  // Events are subscribed to in OnCreate, but the data is set only in OnStart.
  if (_userData == nullptr) return;
  using enum Enum_RefreshEventType;
  if (e.Type == PlayerGrowth || e.Type == Stat || e.Type == Language) ShowPower();
  if (e.Type == LevelUp || e.Type == Language) Init();
}

void UI_UserLevel::OnCreate() { GameEventRegister::AddGameEventListening<RefreshEvent>(*this); }

void UI_UserLevel::OnStart() {
  _userData = &PlayerDataManager::UserData();
  Init();
  ShowPower();
}

void UI_UserLevel::OnFrame() {
  // Small gains add up, since _lastValue moves only when drawn: from 10, 10.6 is skipped and 11.2
  // is shown.
  if (std::abs(_userData->exp - _lastValue) > 1) ShowExp();
}

void UI_UserLevel::ShowExp() {
  _lastValue = _userData->exp;
  _sliderUserExp->SetValue(_lastValue);
  // A level-up may leave less than one point, which the Korean number text would log as an error.
  _txtGaugeValue->SetText(Format("{0} / {1}", FloatExtension::ToUnitString(std::floor(_sliderUserExp->Value())),
                                 FloatExtension::ToUnitString(_sliderUserExp->MaxValue())));
}

void UI_UserLevel::ShowPower() {
  _txtPlayerPower->SetText(DoubleExtension::ToUnitString(PlayerDataManager::PlayerDataContainer().GetPlayerPower()));
}

}  // namespace raxen
