#pragma once

#include <string_view>

#include "battle/battles/battle_event.h"
#include "battle/characters/monster_event.h"
#include "framework/game_behaviour.h"
#include "framework/game_event_manager.h"
#include "gamedata/spec/spec_enums.h"
#include "ui/kit/node_fwd.h"

namespace raxen {

/// One entry of the panel: a small title over its value.
class UI_DungeonInfoPanel_Slot final : public Component {
 public:
  void Layout(kit::Node root);
  void SetText(std::string_view title, std::string_view description);
  void RefreshText(std::string_view description);

 private:
  Text* _txtTitle = nullptr;
  Text* _txtDescription = nullptr;
};

/// The goal of the dungeon being run and, where it is a race for a score, that score beside the best. It follows the
/// battles by itself, and records nothing.
class UI_DungeonInfoPanel final : public GameBehaviour,
                                  public GameEventListener<BattleEvent>,
                                  public GameEventListener<MonsterEvent> {
 public:
  void Layout(kit::Node root);
  void SetPanel();
  void RefreshPanel();

  void OnGameEvent(BattleEvent e) override;
  void OnGameEvent(MonsterEvent e) override;

 private:
  void OnCreate() override;

  UI_DungeonInfoPanel_Slot* _panelSlotGoal = nullptr;
  UI_DungeonInfoPanel_Slot* _panelSlotCurrentScore = nullptr;
  UI_DungeonInfoPanel_Slot* _panelSlotBestScore = nullptr;
  Enum_DungeonType _currentDungeon = Enum_DungeonType::Goblin;
  double _hightScore = 0;
};

}  // namespace raxen
