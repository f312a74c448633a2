/*
 * The tests drive PlayerDataManager through saves, loads, restarts and kills, with the fixture
 * standing in for the save server, the clock and the crash reports. A save appends a request to
 * server.requests, the test accepts or fails it, and RunFrames lets the game take that answer. The
 * local copy of a part lies in Preferences under its lower-case key, and its stamp in the record
 * file "timestamp". Restart followed by LoadStoredPlayer then shows what survived.
 */
#include <sys/time.h>

#include <algorithm>
#include <csignal>

#include "engine/storage/preferences.h"
#include "engine/storage/record_file.h"
#include "engine/storage/storage.h"
#include "gamedata/progression/gacha_manager.h"
#include "gamedata/save/all_parts.h"
#include "gamedata/save/player_data_extension.h"
#include "support/player_test.h"
#include "support/temp_folder.h"

namespace raxen {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SaveStoreTest : public PlayerTest {
 protected:
  static PlayerDataManager& Store() { return PlayerDataManager::Instance(); }
  static double Stamp(std::string_view key) { return RecordFile("timestamp").ReadNumber(key); }

  /// Saves the stage part with that number in it, and returns the request.
  ScriptedSaveServer::Request& SaveStage(int highest) {
    // The returned reference stays in use while later saves append further requests, so
    // server.requests has to keep its elements in place as it grows.
    PlayerDataManager::StageData().HighestStageLevel = highest;
    Store().SaveData(eDataType::STAGE, false);
    return server.requests.back();
  }

  /// Kills the game and boots it against a server that holds `text`. Returns the number that the player then has.
  int BootAgainst(const std::string& text, double serverStamp) {
    Restart();
    // The server's part is offered before the local load, which then shows which copy won.
    // ParsePart gives null for empty or null text, so `text` must hold a real part. A failed load
    // returns -1, which no test expects as a level.
    Store().TrySyncServerPart(eDataType::STAGE, *PlayerDataExtension::ParsePart(eDataType::STAGE, text), serverStamp);
    return LoadStoredPlayer() ? PlayerDataManager::StageData().HighestStageLevel : -1;
  }

  std::int64_t Now() const { return static_cast<std::int64_t>(clock.UnixSeconds()); }

  // The tests that use this copy save only levels 1 and 2 themselves, so 99 can come from nowhere
  // but the server.
  const std::string foreignCopy = R"({"StageLevel": 0, "HighestStageLevel": 99})";
};

TEST_F(SaveStoreTest, SavesTheChosenPartsInFlagOrderAndKeepsTheServersStamps) {
  Restart();
  // No player is loaded after the restart, so there is nothing to save and even a request for
  // every part must send nothing.
  Store().SaveData(eDataType::ALL, false);
  EXPECT_THAT(server.requests, IsEmpty());
  EXPECT_FALSE(PlayerDataManager::HasLocalParts());

  LoadPlayer();
  // The flags are given as stage then currency, but the request lists currency first. The second
  // argument reaches the server as isRetry.
  const Routine save = Store().SaveData(eDataType::STAGE | eDataType::CURRENCY, true);
  EXPECT_THAT(server.requests.at(0).Categories(), ElementsAre("currency", "stage"));
  EXPECT_TRUE(server.requests[0].isRetry);

  server.requests[0].Accept(kStartTime + 2);
  // The answer also stamps "wallet", which names no part. It must leave no stamp behind, just like
  // "quest", which was not in the request.
  server.requests[0].response->userData.push_back({"wallet", 5});
  RunFrames();
  EXPECT_FALSE(save.IsRunning());
  EXPECT_EQ(Stamp("currency"), kStartTime + 2);
  EXPECT_EQ(Stamp("quest") + Stamp("wallet"), 0);
  EXPECT_EQ(Preferences::GetString("lastSaveTimestamp"), std::to_string(kStartTime + 2));
}

TEST_F(SaveStoreTest, ASaveAskedForInsideABatchEndsWithTheBatchsSave) {
  LoadPlayer();
  Routine inner;
  {
    // The batch sends its save when it goes out of scope at the closing brace, with its own
    // COSTUME flag joined to every part asked for meanwhile.
    const SaveBatch batch(eDataType::COSTUME);
    inner = Store().SaveData(eDataType::STAGE, false);
    EXPECT_THAT(server.requests, IsEmpty());
  }
  ASSERT_EQ(server.requests.size(), 1u);
  EXPECT_THAT(server.requests[0].Categories(), ElementsAre("costume", "stage"));
  RunFrames(3);
  EXPECT_TRUE(inner.IsRunning());

  server.requests[0].Accept(kStartTime + 2);
  RunFrames(2);  // It looks at the batch's save once a frame, before that save has taken the answer.
  EXPECT_FALSE(inner.IsRunning());
}

TEST_F(SaveStoreTest, AFailedUploadStampsThePartsWithTheClock) {
  LoadPlayer();
  auto& request = SaveStage(1);
  // The failure comes 5.5 seconds after the save, so a stamp of kStartTime + 5 shows that the time
  // of the failure counts, cut to whole seconds.
  RunSeconds(5.5);
  request.Fail();
  RunFrames();
  EXPECT_EQ(Stamp("stage"), kStartTime + 5);
  EXPECT_FALSE(Preferences::HasKey("lastSaveTimestamp"));
  EXPECT_EQ(PlayerDataManager::LastSaveDateTimestamp(), kStartTime + 5);
}

TEST_F(SaveStoreTest, LosingFocusAndQuittingSaveEverything) {
  LoadPlayer();
  engine.SetFocus(false);
  // Gaining focus must not save, so one request is expected after both calls.
  engine.SetFocus(true);
  ASSERT_EQ(server.requests.size(), 1u);
  EXPECT_EQ(server.requests[0].datas.size(), 14u);

  engine.SetFocus(false);
  // The level changes after the save for the lost focus, so a stored 2 can only have been written
  // by Shutdown.
  PlayerDataManager::StageData().StageLevel = 2;
  engine.Shutdown();
  EXPECT_THAT(Preferences::GetString("stage"), HasSubstr("\"StageLevel\":2"));
}

TEST_F(SaveStoreTest, AValueThatNamesNothingInTheTablesCostsOnlyItself) {
  // Each `loaded` is a fragment of the part's text after loading. Stage level 9 becomes 2 while
  // the highest level keeps its 9, a costume list of two flags is filled up to three, and a skill
  // list of one index is padded with -1 to four.
  const struct {
    eDataType type;
    const char* stored;
    const char* loaded;
  } cases[] = {
      {eDataType::STAGE, R"({"StageLevel":9,"HighestStageLevel":9})", R"({"StageLevel":2,"HighestStageLevel":9})"},
      {eDataType::COSTUME, R"({"_owned":[true,true],"_equippedIndex":9})", R"([true,true,false],"_equippedIndex":0)"},
      {eDataType::USER, R"({"level":-1,"exp":3})", R"("level":1,"exp":3)"},
      {eDataType::GUIDE, R"({"CurrentGuideIndex":-1})", R"("CurrentGuideIndex":0)"},
      {eDataType::SKILL, R"({"SkillPresets":[{"ActiveEquippedIndex":[1]}]})", "[1,-1,-1,-1]"},
      {eDataType::EQUIPMENT, R"({"_gauntletTypeData":{"_equippedIndex":9}})", R"("_equippedIndex":-1}})"},
      {eDataType::PROMOTION, R"({"PromotionDiceStatContainer":{"DiceSlotList":[{"StatType":99,"IsEmpty":false}]}})",
       R"([{"StatType":0,"Grade":0,"IsLock":false,"IsEmpty":true})"},
  };
  LoadPlayer();
  for (const auto& part : cases) Preferences::SetString(ToStorageKey(part.type), part.stored);
  Restart();
  ASSERT_TRUE(LoadStoredPlayer()) << Store().LoadFailure();
  for (const auto& part : cases) {
    EXPECT_THAT(PlayerDataManager::PlayerDataContainer().Find(part.type)->ToJson(), HasSubstr(part.loaded));
  }
}

TEST_F(SaveStoreTest, AFailedLoadIsReportedAndOverwritesNothing) {
  LoadPlayer();
  const std::string user = Preferences::GetString("user");
  const std::string skill = Preferences::GetString("skill");

  // One absent part fails the whole load. The crash keys name that part, and the list in the
  // message runs from CURRENCY straight to GUIDE, leaving SKILL out.
  Preferences::DeleteKey("skill");
  Restart();
  EXPECT_FALSE(LoadStoredPlayer());
  EXPECT_EQ(crashes.keys["EMPTY_LOCAL_DATA"], "skill");
  EXPECT_EQ(crashes.keys["USER_UID"], "7");
  EXPECT_THAT(
      crashes.keys["LOAD_LOCAL_DATA_EXCEPTION"],
      testing::AllOf(testing::StartsWith("유저 데이터 로드 에러 : GOLDGROWTH, "), HasSubstr("CURRENCY, GUIDE")));

  // Twenty characters cut the JSON off in the middle, so this load fails in parsing and its report
  // starts with the part's key.
  Preferences::SetString("skill", skill.substr(0, 20));
  EXPECT_FALSE(LoadStoredPlayer());
  EXPECT_THAT(crashes.exceptions, ElementsAre(testing::_, testing::StartsWith("skill: ")));

  // This one fails while the parts set themselves up, after the user part has joined the clock.
  Preferences::SetString("skill", skill);
  tables.SpecCostume[0].statType1 = Enum_StatType::Count;
  Restart();
  EXPECT_FALSE(LoadStoredPlayer());
  // Each failed load adds one report: the absent part, the cut text, the bad costume table, and
  // now this direct call make four.
  Store().LoadLocalData(true);
  EXPECT_EQ(crashes.exceptions.size(), 4u);

  // Shutdown saves everything once a player is loaded. After a failed load it must write and send
  // nothing, or defaults would replace the stored player.
  engine.Shutdown();
  EXPECT_THROW(PlayerDataManager::UserData(), std::logic_error);
  EXPECT_EQ(Preferences::GetString("user"), user);
  EXPECT_THAT(server.requests, IsEmpty());
}

TEST_F(SaveStoreTest, TheServersCopyWinsOnlyWhenItIsNewerOrTheLocalOneIsLost) {
  LoadPlayer();
  SaveStage(1).Accept(kStartTime + 1);
  RunFrames();
  // Both stamps are kStartTime + 1, and on a tie the local copy stays.
  EXPECT_EQ(BootAgainst(foreignCopy, kStartTime + 1), 1);

  SaveStage(2);  // Never answered, like the save at quitting.
  EXPECT_EQ(BootAgainst(foreignCopy, kStartTime + 2), 99);
  EXPECT_EQ(Stamp("stage"), kStartTime + 2);

  // An empty text and a cut one both count as lost, so the server's copy is taken even with a
  // stamp as old as 1.
  for (const char* lost : {"", "{\"Stage"}) {
    Preferences::SetString("stage", lost);
    EXPECT_EQ(BootAgainst(foreignCopy, 1), 99) << lost;
  }
}

// Three saves within a second. The server takes them in any order and stamps each as it arrives, later than any local
// stamp. Any of its answers may be lost or a failure, they come in any order, and the game is killed after any of them.
TEST_F(SaveStoreTest, TheLastLocalSaveSurvivesEveryOrderOfAnswersAndEveryKill) {
  LoadPlayer();
  int highest = 0;
  std::array<int, 3> answerOrder = {0, 1, 2};
  // Six answer orders, three choices of the last to arrive, zero to three answers and a dropped
  // answer or not make 144 rounds. The array has to start sorted, because next_permutation stops
  // once it wraps round to that order.
  do {
    for (int lastToArrive = 0; lastToArrive < 3; ++lastToArrive) {
      for (int answered = 0; answered <= 3; ++answered) {
        for (const bool lastIsDropped : {false, true}) {
          // The last round's stamps ran up to five seconds ahead of the clock, so ten seconds put
          // this round's saves after them.
          clock.Advance(10);
          RunFrames();
          // A braced list is evaluated from left to right, so the first round saves 1, 2 and 3 in
          // that order.
          const std::array requests = {&SaveStage(++highest), &SaveStage(++highest), &SaveStage(++highest)};
          const std::int64_t lastStamp = Now() + 5;
          for (int i = 0; i < answered; ++i) {
            const int save = answerOrder[i];
            if (save == lastToArrive && lastIsDropped) {
              // The server has stored this save although the game sees a failure, so its copy
              // still carries lastStamp at the next boot.
              requests[save]->Fail();
            } else {
              requests[save]->Accept(save == lastToArrive ? lastStamp : lastStamp - 1);
            }
            RunFrames();
          }
          // The server offers the save that arrived last, which may be an older one. With
          // lastToArrive 0 in the first round it offers level 1 under the newest stamp, and the
          // player must still have 3.
          ASSERT_EQ(BootAgainst(requests[lastToArrive]->datas[0].data, lastStamp), highest)
              << "last to arrive " << lastToArrive << ", answered " << answered << ", dropped " << lastIsDropped;
        }
      }
    }
  } while (std::ranges::next_permutation(answerOrder).found);
}

TEST_F(SaveStoreTest, LongOfflineTheLedgerStaysSmallAndTheLocalPartStillWins) {
  LoadPlayer();
  const std::string lastToReachTheServer = SaveStage(1).datas[0].data;
  for (int highest = 2; highest <= 100; ++highest) {
    clock.Advance(30);
    RunFrames();
    SaveStage(highest);
  }
  // A hundred uploads went unanswered, yet the ledger must not keep a line for each.
  EXPECT_LE(std::ranges::count(RecordFile("uploads").ReadText("stage").value(), '\n'), 21);
  // Saves are thirty seconds apart, so this stamp falls between those of levels 2 and 3. The
  // server's text is still the first save's, and level 100 must win.
  EXPECT_EQ(BootAgainst(lastToReachTheServer, kStartTime + 50), 100);
}

TEST_F(SaveStoreTest, AProcessKilledWhileItSavesLeavesTheSaveWholeOrAbsent) {
  const TempFolder folder;
  // The first part and one of the last always hold the same number.
  const auto saveUntilKilled = [&](int microseconds) {
    Storage::Open(folder.Path());
    LoadPlayer();
    const itimerval fuse{.it_interval = {}, .it_value = {.tv_sec = 0, .tv_usec = microseconds}};
    for (int number = 1;; ++number) {
      PlayerDataManager::GoldGrowthData().attackLevel = PlayerDataManager::StageData().HighestStageLevel = number;
      Store().SaveData(eDataType::ALL, false);
      // The timer starts after the first full save and fires once, as it_interval is zero.
      // SIGALRM's default action then ends the endless loop at some point of a later save.
      if (number == 1) setitimer(ITIMER_REAL, &fuse, nullptr);
    }
  };
  const auto exitWithVerdict = [&] {
    Storage::Open(folder.Path());
    Restart();
    const bool isWhole = LoadStoredPlayer() && PlayerDataManager::GoldGrowthData().attackLevel ==
                                                   PlayerDataManager::StageData().HighestStageLevel;
    // _Exit skips static destructors and exit handlers, so the check ends without any shutdown
    // work.
    std::_Exit(isWhole ? 0 : 1);
  };
  // Eight delays, from 500 to 5400 microseconds, spread the kill over different points. The folder
  // is shared, so each round starts from what the last one left.
  for (int microseconds = 500; microseconds < 6000; microseconds += 700) {
    ASSERT_EXIT(saveUntilKilled(microseconds), testing::KilledBySignal(SIGALRM), "");
    ASSERT_EXIT(exitWithVerdict(), testing::ExitedWithCode(0), "");
  }
}

TEST_F(SaveStoreTest, AFullDiskIsLoggedAndTheServerStillGetsTheSave) {
  LoadPlayer();
  Storage::SimulateWriteFailure(true);
  // The local write reports failure, but the save below must still build its request from the
  // values in memory.
  EXPECT_FALSE(Store().SaveLocalData(eDataType::ALL));
  EXPECT_THAT(SaveStage(2).datas[0].data, HasSubstr("\"HighestStageLevel\":2"));
  EXPECT_THAT(TakeErrors(), testing::Not(IsEmpty()));
}

TEST_F(SaveStoreTest, ASummonIsStoredTogetherWithItsPrice) {
  LoadPlayer();
  SetAmount(Enum_CurrencyType::Gem, 500);
  ASSERT_TRUE(GachaManager::Instance().TryGacha(Enum_GachaType::WeaponGacha, Enum_CurrencyType::Gem, 100, 5));
  // Price and items have to travel in one request, since a kill between two saves could keep one
  // without the other.
  ASSERT_EQ(server.requests.size(), 1u);
  EXPECT_THAT(server.requests[0].Categories(), ElementsAre("equipment", "currency", "skill", "gacha"));

  Restart();
  ASSERT_TRUE(LoadStoredPlayer());
  // The price of 100 covers all five draws, so 500 gems become 400. No request was answered, so
  // these values come from the local copy.
  EXPECT_EQ(Amount(Enum_CurrencyType::Gem), 400);
  EXPECT_EQ(PlayerDataManager::EquipmentData().GetCount(Enum_EquipmentType::Weapon, 0), 5);
}

}  // namespace
}  // namespace raxen
