/*
 * Fills the stat sheet with the hero's level, rank, power and stats. OnCreate decides which lines
 * exist and stores them by stat type in _textStats; Refresh then walks that map and gives each
 * line its current value. While the popup listens, a refresh event of type Stat redraws the sheet.
 */
#include "ui/screens/growth/ui_popup_stat.h"

#include "framework/number_text.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/save/user_data.h"
#include "gamedata/spec/localize.h"
#include "gamedata/spec/string_value.h"
#include "ui/kit/kit.h"
#include "ui/screens/growth/stat_display.h"

namespace raxen {

using enum Enum_StatType;

void UI_Text_Stat::InitStat(Enum_StatType statType, double value) {
  Object().SetActive(true);
  _imgIcon->SetSprite(StatIcon(statType));
  _txtStatType->SetText(StringValue::GetStatName(statType));
  // These three are plain amounts. Of the rest, the duration is in seconds and the others are
  // fractions, so 0.255 reads 25.5%.
  if (statType == Damage || statType == Health || statType == MoveSpeed) {
    _txtStatValue->SetText(DoubleExtension::ToUnitString(value));
  } else {
    _txtStatValue->SetText(statType == RaxenDuration ? Format("{0:N0}s", value) : Format("{0:N1}%", value * 100));
  }
  Localize::SetLocalizeFont(*_txtStatType);
  Localize::SetLocalizeFont(*_txtStatValue);
}

void UI_Popup_Stat::Refresh() {
  const PlayerDataContainer& player = PlayerDataManager::PlayerDataContainer();
  _txtLevel->SetText(Format("Lv.{0}", player.UserData().level));
  ShowRank(*_txtPromotion);
  _txtPower->SetText(Localize::GetString("PlayerPower") + " : " +
                     DoubleExtension::ToUnitString(player.LastPlayerPower));
  Localize::SetLocalizeFont(*_txtLevel);
  Localize::SetLocalizeFont(*_txtPower);
  for (const auto& [type, line] : _textStats) line->InitStat(type, player.Stat[type]);
}

void UI_Popup_Stat::OnGameEvent(RefreshEvent e) {
  if (e.Type == Enum_RefreshEventType::Stat) Refresh();
}

void UI_Popup_Stat::OnCreate() {
  UI_BasePopup::OnCreate();
  // The map copies these pointers, so Layout must have bound them before.
  _textStats = {{Damage, _statDamage},
                {Health, _statHealth},
                {CriticalChance, _statCritical},
                {CriticalDamage, _statCriticalDamage}};
  for (int index = 0; index < static_cast<int>(Count); ++index) {
    const auto type = static_cast<Enum_StatType>(index);
    // The four fixed stats are skipped because a second line would replace theirs in the map.
    if (type == DetectRange || type == AttackRange || _textStats.contains(type)) continue;
    _textStats[type] = &World::Instantiate(_uiStatPrefab, _content);
  }
}

}  // namespace raxen
