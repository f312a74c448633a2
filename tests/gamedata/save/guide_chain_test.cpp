#include <algorithm>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/core/numeric.h"
#include "engine/storage/preferences.h"
#include "engine/storage/record_file.h"
#include "framework/inhouse/enum_utils.h"
#include "gamedata/save/all_parts.h"
#include "gamedata/save/player_data_extension.h"
#include "gamedata/save/save_ledger.h"
#include "support/player_test.h"
#include "support/spec_fixture.h"

namespace raxen {
namespace {

using enum Enum_GuideType;
using nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;
using Player = PlayerDataManager;

/// A task of a chain and how many of the same came before it there: what makes it the same task in another chain.
struct Known {
  GuideTask task;
  int earlier = 0;
  bool operator==(const Known&) const = default;
};

void PrintTo(const Known& known, std::ostream* out) {
  *out << EnumUtils::ToEnumString(known.task.type) << " " << known.task.requireProgress << " #" << known.earlier;
}

std::vector<Known> Identities(const std::vector<GuideTask>& chain) {
  std::vector<Known> known;
  for (const GuideTask& task : chain) {
    known.push_back({task, static_cast<int>(std::ranges::count(known, task, &Known::task))});
  }
  return known;
}

class GuideChainTest : public PlayerTest {
 protected:
  /// Starts the game again with these parts in place of its own, last written at `writtenAt` (unix seconds): from the
  /// device's store, or from the server's copy, which is then the newer one.
  bool BootOn(const json& parts, bool fromServer, double writtenAt) {
    const RecordFile stamps(Player::TimeStampFile, {.encrypted = true});
    Restart();
    for (const auto& [key, part] : parts.items()) {
      stamps.WriteNumber(key, fromServer ? 0 : writtenAt);
      if (!fromServer) {
        Preferences::SetString(key, part.dump());
        continue;
      }
      eDataType type = eDataType::NONE;
      EXPECT_TRUE(PlayerDataExtension::TryGetToDataType(key, type));
      EXPECT_TRUE(
          Player::Instance().TrySyncServerPart(type, *PlayerDataExtension::ParsePart(type, part.dump()), writtenAt));
    }
    return LoadStoredPlayer();
  }

  /// A chain of kill tasks, each named by its number of kills and paying as many gems.
  void SetChain(std::initializer_list<int> kills) {
    tables.SpecGuideQuest.clear();
    for (int count : kills) {
      tables.SpecGuideQuest.push_back({.type = Guide_Monster, .requireProgress = count, .rewardCount = count});
    }
  }

  /// Quits, and starts the game again on that chain.
  void ChangeChainTo(std::initializer_list<int> kills) {
    Player::Instance().SaveData(eDataType::ALL, false);
    SetChain(kills);
    Restart();
    ASSERT_TRUE(LoadStoredPlayer());
  }

  /// The kills that the current task asks for, or 0 once the chain is finished.
  static int Current() {
    const SpecGuideQuest* task = Player::GuideData().CurrentGuide();
    return task ? task->requireProgress : 0;
  }

  /// Kills what the current task still asks for and claims it, until `claims` are made or the chain ends. Returns
  /// the gems that each claim paid.
  std::vector<int> Claim(int claims = 99) {
    std::vector<int> paid;
    GuideData& guide = Player::GuideData();
    while (claims-- > 0 && !guide.IsAllGuideFinish()) {
      const double before = Amount(Enum_CurrencyType::Gem);
      guide.ProgressGuide(Guide_Monster, Current() - guide.GetProgress());
      EXPECT_TRUE(guide.TryClearGuide());
      paid.push_back(static_cast<int>(Amount(Enum_CurrencyType::Gem) - before));
    }
    return paid;
  }
};

TEST_F(GuideChainTest, ASaveOfTheChainOf52TasksGoesOnWithItsOwnTaskAndMeetsNoneThatItHasDone) {
  tables.SpecGuideQuest = ShippedTables().SpecGuideQuest;
  const std::vector<Known> before = Identities(ChainBeforeRecords(kStartTime));
  const std::vector<Known> today = Identities(TasksOf(tables.SpecGuideQuest));
  ASSERT_NE(before, today);

  // Played on that chain up to these tasks and kept as the devices held them.
  const json saves = json::parse(std::ifstream(RAXEN_TESTS_FOLDER "/gamedata/save/guide_saves_of_52_tasks.json"));
  const struct {
    const char* name;
    int progress;
    std::function<void()> finish;
  } cases[] = {
      {"task 25", 75, [] { Player::GuideData().ProgressGuide(Guide_Monster, 25); }},
      {"task 43", 30, [] { Player::StageData().HighestStageLevel = 35; }},
  };
  for (const bool fromServer : {false, true}) {
    for (const auto& save : cases) {
      SCOPED_TRACE(testing::Message() << save.name << (fromServer ? " from the server" : " from the device"));
      const json& parts = saves.at(save.name);
      LoadPlayer();
      ASSERT_TRUE(BootOn(parts, fromServer, kStartTime)) << Player::Instance().LoadFailure();

      GuideData& guide = Player::GuideData();
      const int stood = parts["guide"]["CurrentGuideIndex"];
      ASSERT_LT(guide.CurrentGuideIndex, CountOf(today));
      EXPECT_EQ(today[guide.CurrentGuideIndex], before.at(stood));
      EXPECT_EQ(guide.CurrentProgress, parts["guide"]["CurrentProgress"]);
      EXPECT_EQ(guide.GetProgress(), save.progress);
      std::vector<int> again;
      for (int at = guide.CurrentGuideIndex; at < CountOf(today); ++at) {
        const bool done = std::find(before.begin(), before.begin() + stood, today[at]) != before.begin() + stood;
        if (done && !std::ranges::binary_search(guide.DoneAhead, at)) again.push_back(at);
      }
      EXPECT_THAT(again, IsEmpty()) << "tasks that were done and come again";

      // Whatever the order of today's chain: the claim goes on to the first task after this one that is not done.
      int next = guide.CurrentGuideIndex + 1;
      while (std::ranges::binary_search(guide.DoneAhead, next)) ++next;
      const SpecGuideQuest task = *guide.CurrentGuide();
      const double owned = Amount(static_cast<Enum_CurrencyType>(task.rewardIndex));
      save.finish();
      ASSERT_TRUE(guide.TryClearGuide());
      EXPECT_EQ(Amount(static_cast<Enum_CurrencyType>(task.rewardIndex)), owned + task.rewardCount);
      EXPECT_EQ(guide.CurrentGuideIndex, next);

      // What it writes now names today's chain, so the next start takes the place as it stands.
      const int place = guide.CurrentGuideIndex;
      Player::Instance().SaveData(eDataType::ALL, false);
      Restart();
      ASSERT_TRUE(LoadStoredPlayer());
      EXPECT_EQ(Player::GuideData().CurrentGuideIndex, place);
    }
  }
}

TEST_F(GuideChainTest, ASaveWithoutItsChainIsOfTheChainOf71TasksOnceThatHadCome) {
  tables.SpecGuideQuest = ShippedTables().SpecGuideQuest;
  const std::vector<Known> today = Identities(TasksOf(tables.SpecGuideQuest));
  // The hundred kills of the chain of 71 tasks, as its build wrote them.
  const json parts = json::parse(R"({
    "guide": {"IntroWatched": true, "CurrentGuideIndex": 35, "CurrentProgress": 75, "_adWatch": false},
    "stage": {"StageLevel": 9, "HighestStageLevel": 9}})");
  const struct {
    double writtenAt;
    const std::vector<GuideTask>& chain;
    int progress;
  } cases[] = {
      {kChainOf71TasksSince - 1, ChainBeforeRecords(kStartTime), 9},
      {kChainOf71TasksSince, ChainBeforeRecords(kChainOf71TasksSince), 75},
      {kChainOf71TasksSince + 86400, ChainBeforeRecords(kChainOf71TasksSince), 75},
  };
  ASSERT_EQ(CountOf(ChainBeforeRecords(kStartTime)), 52);
  ASSERT_EQ(CountOf(ChainBeforeRecords(kChainOf71TasksSince)), 71);
  for (const bool fromServer : {false, true}) {
    for (const auto& save : cases) {
      SCOPED_TRACE(testing::Message() << "written at " << save.writtenAt << (fromServer ? " on the server" : ""));
      LoadPlayer();
      ASSERT_TRUE(BootOn(parts, fromServer, save.writtenAt)) << Player::Instance().LoadFailure();
      const GuideData& guide = Player::GuideData();
      ASSERT_LT(guide.CurrentGuideIndex, CountOf(today));
      EXPECT_EQ(today[guide.CurrentGuideIndex], Identities(save.chain).at(35));
      EXPECT_EQ(guide.GetProgress(), save.progress);
    }
  }
}

TEST_F(GuideChainTest, TheServersCopyOfAPartThatTheBuildBeforeSentIsNoNewerThanTheDevicesOwn) {
  LoadPlayer();
  // Its last save: written, sent, and its answer lost as the game was closed.
  const std::string sent = R"({"IntroWatched":true,"CurrentGuideIndex":4,"CurrentProgress":2,"_adWatch":false})";
  Preferences::SetString("guide", sent);
  SaveLedger::RaiseStamp("guide", kStartTime);
  SaveLedger::NoteUpload("guide", sent, kStartTime);

  Restart();
  const std::unique_ptr<SaveDataBase> copy = PlayerDataExtension::ParsePart(eDataType::GUIDE, sent);
  EXPECT_EQ(copy->ToJson(), sent);
  EXPECT_FALSE(Player::Instance().TrySyncServerPart(eDataType::GUIDE, *copy, kStartTime + 1));
}

TEST_F(GuideChainTest, EveryLaterChangeOfTheChainKeepsThePlaceAndPaysNothingTwice) {
  SetChain({1, 2, 3, 4, 5, 6});
  LoadPlayer();
  EXPECT_THAT(Claim(3), ElementsAre(1, 2, 3));
  Player::GuideData().ProgressGuide(Guide_Monster, 2);

  // Moved rows, a new task before the place (passed over) and a second task like one that is done (a task of its own).
  ChangeChainTo({9, 3, 4, 1, 6, 2, 1, 5});
  EXPECT_EQ(Current(), 4);
  EXPECT_EQ(Player::GuideData().GetProgress(), 2);
  EXPECT_THAT(Claim(1), ElementsAre(4));
  EXPECT_EQ(Current(), 6);

  // The current task is gone: the player goes on after the task he claimed before it.
  ChangeChainTo({2, 4, 1, 5, 3, 1, 7});
  EXPECT_THAT(Claim(), ElementsAre(5, 1, 7));

  // Tasks added at the end are new to a player who has finished the chain.
  ChangeChainTo({2, 4, 1, 5, 3, 1, 7, 8});
  EXPECT_THAT(Claim(), ElementsAre(8));
  EXPECT_EQ(Amount(Enum_CurrencyType::Gem), 1 + 2 + 3 + 4 + 5 + 1 + 7 + 8);
}

}  // namespace
}  // namespace raxen
