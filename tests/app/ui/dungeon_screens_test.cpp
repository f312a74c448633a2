/*
 * Enters dungeons and the promotion battle, ends them in different ways and checks the screens,
 * keys and floors that follow. The tests share one path: give keys, enter, finish the battle
 * directly or through its buttons, then use ExpectTheStageAndNothingElse to see that the stage
 * runs again with no popup or dungeon bar left. Dungeons are named by their index, which also
 * selects the currency of their keys.
 */
#include "battle/battles/battle_manager.h"
#include "battle/characters/player_object.h"
#include "framework/format.h"
#include "gamedata/progression/promotion_data.h"
#include "gamedata/save/dungeon_data.h"
#include "gamedata/save/stage_data.h"
#include "support/game_test.h"
#include "ui/framework/popup_stack.h"
#include "ui/framework/ui_popup_ok.h"
#include "ui/screens/dungeon/ui_dungeon_enter_popup.h"

namespace raxen {
namespace {

constexpr int kGoblin = 0;
constexpr int kCave = 1;
constexpr int kDragon = 2;
constexpr int kTower = 3;
// Not a dungeon's index but a mark for the promotion battle, which is entered without keys; it
// must not reach Tickets or SetTickets.
constexpr int kPromotion = -1;

class DungeonScreensTest : public GameTest {
 protected:
  static BattleManager& Battles() { return BattleManager::Instance(); }
  static DungeonData& Dungeons() { return PlayerDataManager::DungeonData(); }
  static double Tickets(int dungeon) { return Amount(Dungeons().GetCurrencyType(dungeon)); }
  static void SetTickets(int dungeon, double count) { SetAmount(Dungeons().GetCurrencyType(dungeon), count); }

  void AwaitTheFight() {
    ASSERT_TRUE(finger.WaitUntil([] { return Battles().IsBattleRunning(); }, 6));
  }

  // Strikes down the monsters round after round until the battle is decided, as one round may not
  // decide it. No frames run in between, so the battle must already have begun.
  static void Win() {
    while (!Battles().IsBattleDecided()) {
      // A copy, so the loop stays valid even if a kill changes the battle's own list.
      const CharacterList monsters = *Battles().GetMonsters();
      for (CharacterObject* monster : monsters) monster->TryTakeHit(1e200, Enum_DamageType::Normal, nullptr);
    }
  }

  void ExpectTheStageAndNothingElse() {
    EXPECT_EQ(Battles().CurrentBattleType(), Enum_BattleType::Stage);
    EXPECT_TRUE(Battles().IsBattleRunning());
    EXPECT_TRUE(Battles().PlayerObject()->IsTargetable());
    EXPECT_EQ(PopupStack::Count(), 0);
    for (const char* widget : {"UI_Dungeon_ExitPopup", "UI_GoblinDungeonProgressBar", "UI_EquipmentDungeonProgressBar",
                               "UI_DragonDungeonHealthBar", "UI_DragonDungeonGroggyBar", "UI_TowerDungeonHealthBar",
                               "UI_DungeonInfoPanel", "UI_BossHealthbar"}) {
      EXPECT_FALSE(Shows(widget)) << widget;
    }
  }
};

TEST_F(DungeonScreensTest, EveryWayOutLeadsBackToTheStage) {
  enum Way { Clear, TimeOver, Death, GiveUp };
  constexpr std::string_view kResult = "UI_Dungeon_ExitPopup";
  struct Case {
    int dungeon;
    Way way;
    std::string_view popup = {};
  };
  // A case without a popup must lead straight back to the stage. For a dungeon, the result popup
  // also tells that the run cost a key, which the check at the end of the loop relies on.
  const Case cases[] = {
      {kGoblin, TimeOver, kResult},
      {kGoblin, Death, kResult},
      {kGoblin, GiveUp},
      {kCave, Clear, kResult},
      {kCave, TimeOver},
      {kCave, Death},
      {kCave, GiveUp},
      {kDragon, Clear, kResult},
      {kDragon, TimeOver, kResult},
      {kDragon, Death, kResult},
      {kDragon, GiveUp},
      {kTower, Clear, kResult},
      {kTower, TimeOver},
      {kTower, Death},
      {kTower, GiveUp},
      {kPromotion, TimeOver, "UI_Player_Promotion"},
      {kPromotion, Death, "UI_Player_Promotion"},
      {kPromotion, GiveUp},
      {kPromotion, Clear, "UI_Popup_Promotion_Clear"},
  };
  // Far enough for the promotion panel to open, and then back to where the hero is safe.
  DebugOptions::Current().Stage = 40;
  DebugOptions::Current().MoveStage();
  PlayerDataManager::StageData().StageLevel = 0;

  for (const Case& run : cases) {
    SCOPED_TRACE(Format("dungeon {0}, way {1}", run.dungeon, static_cast<int>(run.way)));
    if (run.dungeon == kPromotion) {
      Battles().BattleInitialize(Enum_BattleType::Promotion, 0, true);
    } else {
      // Set anew for each case, so that the count at the end speaks for this run alone.
      SetTickets(run.dungeon, 3);
      Dungeons().TryEnter(run.dungeon, 0);
    }
    AwaitTheFight();

    if (run.way == Clear) Win();
    if (run.way == TimeOver) Battles().TimeOver();
    if (run.way == Death) Battles().PlayerObject()->Death();
    if (run.way == GiveUp) {
      // Giving up goes through the real buttons: the exit button asks first, and only the OK tap
      // ends the run.
      finger.Tap("OnClickExitButton");
      finger.Tap("UI_Popup_OK/OnClickOk");
    }
    finger.Wait(5);
    if (!run.popup.empty()) {
      EXPECT_TRUE(Shows(run.popup));
      finger.Press(Key::Escape);
      finger.Wait(0.2);
    }

    ExpectTheStageAndNothingElse();
    if (run.dungeon == kPromotion) {
      // The cleared promotion has to stay the last case, because its level is kept: any promotion
      // case after it would find 1 where it expects 0.
      EXPECT_EQ(PlayerDataManager::PromotionData().CurrentPromotionLevel(), run.way == Clear ? 1 : 0);
    } else {
      // Of the 3 keys, a run that ends with the result popup leaves 2, while one that is given up
      // or ends without the popup leaves all 3.
      EXPECT_EQ(Tickets(run.dungeon), run.popup == kResult ? 2 : 3);
    }
  }
}

TEST_F(DungeonScreensTest, TheResultGoesWhenTheBattleIsSwitchedBehindIt) {
  SetTickets(kGoblin, 3);
  Dungeons().TryEnter(kGoblin, 0);
  Battles().TimeOver();
  ASSERT_TRUE(Shows("UI_Dungeon_ExitPopup"));
  // Switches the battle while the result still shows, without tapping any of its buttons.
  Battles().MoveToStageBattle();
  ExpectTheStageAndNothingElse();
  EXPECT_EQ(Tickets(kGoblin), 2);
}

TEST_F(DungeonScreensTest, TheQuestionWhetherToGiveUpGoesWithItsRunButNoOtherDoes) {
  // Both rounds end with a result and cost a key each, so three keys are enough.
  SetTickets(kGoblin, 3);
  for (const bool isReplaced : {false, true}) {
    Dungeons().TryEnter(kGoblin, 0);
    finger.Wait(0.5);
    finger.Tap("OnClickExitButton");
    // The notice takes over the same popup that held the question. The end of the run may close
    // its own question, but not this notice, which is why the popup must still show in the second
    // round only.
    if (isReplaced) UI_Popup_OK::Instance().OpenCurrencyNotEnough();
    Battles().TimeOver();
    finger.Wait(1);
    EXPECT_EQ(Shows("UI_Popup_OK"), isReplaced);
    if (isReplaced) finger.Tap("UI_Popup_OK/OnClickOk");
    finger.Tap("UI_Dungeon_ExitPopup/OnClickExitButton");
    ExpectTheStageAndNothingElse();
  }
}

TEST_F(DungeonScreensTest, NeitherThePickerNorTheResultPassesTheLastFloor) {
  for (const int dungeon : {kCave, kTower}) {
    const int last = Dungeons().GetLastFloor(dungeon);
    // Floors count from 0 but are shown from 1. If the last is 9, the score is set to 10, one past
    // the end, and the picker must still stop at "Floor 10", which is level 9.
    Dungeons().SetHighestScore(dungeon, last + 1);
    SetTickets(dungeon, 3);
    UI_Dungeon_EnterPopup::Instance().Open(dungeon);
    EXPECT_EQ(TextOf("_txtFloor"), Format("Floor {0}", last + 1));
    EXPECT_FALSE(Shows("_btnNextFloor"));
    finger.Tap("_btnPrevFloor");
    finger.Tap("OnClickEnterButton");
    // One step back from the last floor, so the first win below still has a floor to go on to.
    EXPECT_EQ(Battles().CurrentBattle()->Level(), last - 1);

    // The first win, on the floor before the last, offers the next one; the second, on the last
    // itself, can only offer it again. Both taps must therefore land on the last floor.
    for (const char* offer : {"Next Floor", "Retry"}) {
      Battles().StartBattle();
      Win();
      finger.Wait(3);
      EXPECT_EQ(TextOf("_txtRetry"), offer);
      finger.Tap("_btnRetry");
      EXPECT_EQ(Battles().CurrentBattle()->Level(), last);
    }
    Battles().GiveUpBattle();
  }
}

TEST_F(DungeonScreensTest, TheSweepCountStaysWithinTheKeysHeld) {
  Dungeons().SetHighestScore(kGoblin, 1);
  UI_Dungeon_EnterPopup::Instance().Open(kGoblin);
  finger.Tap("UI_Dungeon_EnterPopup/_btnSweep");
  // Each step starts from the count that the one before it left: 3, 3, 2, 1, 1. Then the keys are
  // taken away while the popup is open, and the count must drop to 0 and stay there.
  const std::tuple<int, const char*, const char*> steps[] = {
      {3, "OnClickMaxButton", "3"},  {3, "OnClickPlusButton", "3"},  {3, "OnClickMinusButton", "2"},
      {3, "OnClickMinButton", "1"},  {3, "OnClickMinusButton", "1"}, {0, "OnClickPlusButton", "0"},
      {0, "OnClickMinusButton", "0"}};
  for (const auto& [tickets, button, count] : steps) {
    SetTickets(kGoblin, tickets);
    finger.Tap(Format("UI_Dungeon_SweepPopup/{0}", button));
    EXPECT_EQ(TextOf("UI_Dungeon_SweepPopup/_txtCount"), count) << button;
  }
}

}  // namespace
}  // namespace raxen
