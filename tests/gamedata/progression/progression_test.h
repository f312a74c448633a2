#pragma once

#include "framework/inhouse/enum_utils.h"
#include "gamedata/save/player_data_container.h"
#include "gamedata/save/quest_data.h"
#include "support/player_test.h"

namespace raxen {

/// A player with one endless daily quest for every trigger, so that a test can see what an operation counted.
class ProgressionTest : public PlayerTest {
 protected:
  ProgressionTest() {
    for (Enum_QuestTrigger trigger : EnumUtils::GetValues<Enum_QuestTrigger>()) {
      SpecQuest& quest = tables.SpecQuest.emplace_back();
      quest.fieldID = static_cast<int>(trigger);
      quest.trigger = trigger;
      quest.requireProgress = 1000000;
    }
  }

  static int Progress(Enum_QuestTrigger trigger) {
    return PlayerDataManager::QuestData().GetProgress(Enum_QuestType::Daily, static_cast<int>(trigger));
  }

  static double FinalStat(Enum_StatType type) { return PlayerDataManager::PlayerDataContainer().Stat[type]; }

  void SaveAndRestart() {
    PlayerDataManager::Instance().SaveData(eDataType::ALL, false);
    Restart();
    ASSERT_TRUE(LoadStoredPlayer());
  }
};

}  // namespace raxen
