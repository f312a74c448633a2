/*
 * Starts a battle through several stacked screens and checks that none of them is left over the
 * fight. ReadyEveryChallenge first brings the player to a state in which both battles can be
 * entered; then each road opens the quest screen, follows a quest link and taps its way to the
 * battle.
 */
#include "battle/battles/battle_manager.h"
#include "devtools/debug_options.h"
#include "engine/core/numeric.h"
#include "gamedata/progression/promotion_data.h"
#include "gamedata/save/dungeon_data.h"
#include "gamedata/spec/spec_data_manager.h"
#include "support/game_test.h"
#include "ui/framework/popup_stack.h"
#include "ui/framework/ui_manager.h"

namespace raxen {
namespace {

class BattleStartTest : public GameTest {
 protected:
  /// Far enough for promotion, with every upgrade at its cap and the goblin's keys in hand.
  void ReadyEveryChallenge() {
    DebugOptions::Current().Stage = 40;
    DebugOptions::Current().MoveStage();
    finger.Wait(1);
    SetAmount(Enum_CurrencyType::PromotionStone, 1e6);
    PromotionData& promotion = PlayerDataManager::PromotionData();
    for (int row = 0; row < CountOf(SpecDataManager::Instance().GetSpecPromotionUpgrade()); ++row) {
      // The condition does the work: it buys levels until one is refused. The stones set above
      // must therefore last to the cap, or the challenge stays closed and the assertion below
      // fails.
      while (promotion.TryUpgradeLevelUp(row)) {
      }
    }
    SetAmount(PlayerDataManager::DungeonData().GetCurrencyType(0), 3);
    ASSERT_TRUE(promotion.IsEnableChallenge());
  }
};

TEST_F(BattleStartTest, AFightStartedFromScreensOverScreensHasNoneLeftOverIt) {
  struct Road {
    Enum_QuestTrigger questLink;
    std::vector<std::string_view> taps;
    Enum_BattleType battle;
  };
  const Road roads[] = {
      {Enum_QuestTrigger::EnterDungeon,
       {"UI_Dungeon/OnClicked#0", "OnClickEnterButton"},
       Enum_BattleType::GoblinDungeon},
      {Enum_QuestTrigger::LevelUpGoldGrowth,
       {"UI_Player/SelectPopup#2", "OnClickPromotionButton", "OnClickChallenge"},
       Enum_BattleType::Promotion},
  };
  ReadyEveryChallenge();

  for (const Road& road : roads) {
    SCOPED_TRACE(static_cast<int>(road.battle));
    // The quest screen stays underneath while the link opens the next one, which gives the stack
    // that the battle start has to clear.
    finger.Tap("OnClickQuestButton");
    UIManager::Instance().OpenWithQuestTrigger(road.questLink);  // as the quest's Go link does
    for (std::string_view widget : road.taps) finger.Tap(widget);
    finger.Wait(0.5);

    EXPECT_EQ(BattleManager::Instance().CurrentBattleType(), road.battle);
    EXPECT_EQ(PopupStack::Count(), 0);
    for (const char* screen :
         {"UI_Quest", "UI_Dungeon", "UI_Dungeon_EnterPopup", "UI_Player", "UI_Player_Promotion_Popup"}) {
      EXPECT_FALSE(Shows(screen)) << screen;
    }
    // Leaves the battle so that the next road starts from the stage again.
    BattleManager::Instance().GiveUpBattle();
    finger.Wait(1);
  }
}

}  // namespace
}  // namespace raxen
