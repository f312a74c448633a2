/*
 * Shows the goal of the current dungeon and, for the two that are scored, the running score beside
 * the best one. A BattleInit event leads to SetPanel, which looks the battle up in a table, shows
 * or hides the panel and fills its slots. While the panel is visible, every monster hit leads to
 * RefreshPanel, which changes only the two values. The best score is read from the save in
 * SetPanel and is raised here in memory alone.
 */
#include "ui/hud/ui_dungeon_info_panel.h"

#include <algorithm>

#include "battle/battles/battle_manager.h"
#include "framework/number_text.h"
#include "gamedata/save/dungeon_data.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/spec/localize.h"
#include "ui/kit/kit.h"

namespace raxen {

namespace {

/// A dungeon with floors has no score, and no keys for one.
struct Briefing {
  Enum_BattleType battle;
  Enum_DungeonType dungeon;
  std::string_view goalKey;
  std::string_view scoreKey = {};
  std::string_view bestKey = {};
};

// SetPanel searches this by kind of battle. A kind without a row counts as no dungeon and hides
// the panel, and a row without a scoreKey hides both score slots.
constexpr Briefing kBriefings[] = {
    {Enum_BattleType::GoblinDungeon, Enum_DungeonType::Goblin, "UIDungeon_Goblin_Goal", "UIDungeon_Score_Kill",
     "UIDungeon_Highest_Kill"},
    {Enum_BattleType::EquipmentDungeon, Enum_DungeonType::Equipment, "UIDungeon_Cave_Goal"},
    {Enum_BattleType::DragonDungeon, Enum_DungeonType::Dragon, "UIDungeon_Dragon_Goal", "UIDungeon_Score_Damage",
     "UIDungeon_Highest_Damage"},
    {Enum_BattleType::TowerDungeon, Enum_DungeonType::Tower, "UIDungeon_Tower_Goal"},
};

}  // namespace

void UI_DungeonInfoPanel_Slot::SetText(std::string_view title, std::string_view description) {
  Localize::SetLocalizeFont(*_txtTitle);
  _txtTitle->SetText(title);
  RefreshText(description);
}

void UI_DungeonInfoPanel_Slot::RefreshText(std::string_view description) { _txtDescription->SetText(description); }

void UI_DungeonInfoPanel::SetPanel() {
  const Battle* battle = BattleManager::Instance().CurrentBattle();
  // With no battle the panel stays as it was, shown or hidden.
  if (battle == nullptr) return;
  const auto* briefing = std::ranges::find(kBriefings, battle->BattleType(), &Briefing::battle);
  const bool isDungeon = briefing != std::end(kBriefings);
  SafeSetActive(isDungeon);
  if (!isDungeon) return;

  // This outlives the dungeon: in a later battle of another kind it still names the last one. The
  // hit handler checks that the panel is active, so such a battle does not reach RefreshPanel
  // through it.
  _currentDungeon = briefing->dungeon;
  _panelSlotGoal->SetText(Localize::GetString("UIDungeon_Goal"), Localize::GetString(briefing->goalKey));
  const bool hasScore = !briefing->scoreKey.empty();
  _panelSlotCurrentScore->Object().SetActive(hasScore);
  _panelSlotBestScore->Object().SetActive(hasScore);
  // The old best stays in _hightScore here, but RefreshPanel returns early for the dungeons
  // without a score.
  if (!hasScore) return;

  _hightScore = PlayerDataManager::DungeonData().GetHighestScore(static_cast<int>(_currentDungeon));
  const bool countsKills = _currentDungeon == Enum_DungeonType::Goblin;
  _panelSlotCurrentScore->SetText(Localize::GetString(briefing->scoreKey), "0");
  _panelSlotBestScore->SetText(Localize::GetString(briefing->bestKey),
                               countsKills ? Format("{0}", _hightScore) : DoubleExtension::ToUnitString(_hightScore));
}

void UI_DungeonInfoPanel::RefreshPanel() {
  if (_currentDungeon != Enum_DungeonType::Goblin && _currentDungeon != Enum_DungeonType::Dragon) return;
  const double score = BattleManager::Instance().CurrentBattle()->GetDungeonScore();
  // The best follows the score once it is beaten: with a best of 500, a score of 480 leaves 500
  // and one of 520 shows 520 in both slots.
  _hightScore = std::max(_hightScore, score);
  _panelSlotCurrentScore->RefreshText(DoubleExtension::ToUnitString(score));
  _panelSlotBestScore->RefreshText(DoubleExtension::ToUnitString(_hightScore));
}

void UI_DungeonInfoPanel::OnGameEvent(BattleEvent e) {
  if (e.Type == Enum_BattleEventType::BattleInit) SetPanel();
}

void UI_DungeonInfoPanel::OnGameEvent(MonsterEvent e) {
  if (e.Type == Enum_MonsterEventType::Hit && IsActiveAndEnabled()) RefreshPanel();
}

void UI_DungeonInfoPanel::OnCreate() {
  GameEventRegister::AddGameEventListening<BattleEvent>(*this);
  GameEventRegister::AddGameEventListening<MonsterEvent>(*this);
  // Within this class only SetPanel shows the panel again, so BattleInit must reach the listener
  // while the panel is hidden.
  SafeSetActive(false);
}

}  // namespace raxen
