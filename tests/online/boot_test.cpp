/*
 * Boots the game again and again against a recording test server and checks what went over the
 * wire, which numbered steps ran and what was kept. A test prepares the server or the player's
 * folder, calls Boot(), then reads the steps, the logged errors, the stage and the recorded
 * requests. The folder and the server's accounts outlive a boot, so a second Boot() in one test
 * acts as a later launch of the same player. Take() hands over the recorded requests and forgets
 * them, so a test calls it before a launch to count that launch alone.
 */
#include <fmt/core.h>

#include "engine/http/http.h"
#include "engine/platform/crash_reporter.h"
#include "engine/platform/device.h"
#include "engine/platform/social_service.h"
#include "engine/platform/time.h"
#include "engine/storage/preferences.h"
#include "engine/storage/record_file.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/save/stage_data.h"
#include "online/boot/auth_manager.h"
#include "online/net/ef_login.h"
#include "online/net/ef_spec.h"
#include "online/net/hbx_auth.h"
#include "online/online_test.h"

namespace raxen {
namespace {

using nlohmann::json;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;
using Reason = AuthManager::Enum_OperationCancelReason;

constexpr const char* kLoad = "/data/getUserData";
constexpr const char* kSave = "/data/setUserData";

// The braces are doubled because fmt::format reads a single one as a placeholder; "{{" comes out
// as "{". The failure table uses status 1 for maintenance and 2 for a ban.
std::string VersionAnswer(int status) {
  return fmt::format(
      R"({{"data":{{"status":{},"app_version":1,"spec_version":1,"language_version":2,"isBannedMsg":"","isBannedExpired":0}}}})",
      status);
}

// The word TOKEN stands in the answer so that a test can check that a failed login doesn't copy
// the token into the log.
std::string LoginAnswer(int isNew, int isBanned) {
  return fmt::format(R"({{"data":{{"uid":7,"nickname":"","isNew":{},"isBanned":{},"serverTimestamp":1735732900,)"
                     R"("created":1,"token":"TOKEN","save_duration":0}}}})",
                     isNew, isBanned);
}

// The nested braces build an array with one object under "data". The part itself travels as a
// string, so its JSON is escaped inside the outer JSON, and broken text can be sent without
// breaking the answer around it.
std::string Slots(const char* category, const std::string& data, double timestamp) {
  return json({{"data", {{{"category", category}, {"data", data}, {"timestamp", timestamp}}}}}).dump();
}

std::string StageSlots(const std::string& data, double timestamp) { return Slots("Stage", data, timestamp); }

class BootTest : public OnlineTest {
 protected:
  static int Stage() { return PlayerDataManager::StageData().StageLevel; }

  // Sets the stage in memory and then saves, in that order, or the old stage would be stored. The
  // short run afterwards gives the save frames in which to reach the server.
  void SaveAtStage(int stage) {
    PlayerDataManager::StageData().StageLevel = stage;
    PlayerDataManager::Instance().SaveData(eDataType::ALL, false);
    RunSeconds(0.1);
  }

  void BootAndReachStage(int stage) {
    ASSERT_TRUE(Boot());
    SaveAtStage(stage);
  }
};

TEST_F(BootTest, AFirstLaunchSpeaksTheWireFormatExactly) {
  ASSERT_TRUE(Boot());
  // Step 9 is missing on a first launch; the second launch below does run it.
  EXPECT_THAT(steps, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 10));
  // Ten steps have nine gaps of 0.25 s, so 2.25 s. The tolerance of 0.2 is smaller than one gap,
  // so an extra or a missing step shows up here.
  EXPECT_NEAR(Time::Now(), 9 * 0.25, 0.2);

  // at(0) throws when no request was recorded, which fails the test here instead of reading past
  // the end.
  const auto version = server->Take("/version").at(0);
  EXPECT_EQ(version.method, "POST");
  // The version check sends "v" as the string "015", while the later requests send the number 105.
  // Bodies are compared as text, so the order of members and the types count too.
  EXPECT_EQ(version.body, R"({"d":"d1","p":"android","v":"015"})");
  EXPECT_EQ(version.headers.at("Content-Type"), "application/json");
  EXPECT_FALSE(version.headers.contains("Authorization"));
  EXPECT_EQ(server->Take("/spec_data_1.json").at(0).method, "GET");
  EXPECT_EQ(server->Take("/spec_language_2.json").at(0).method, "GET");
  EXPECT_EQ(server->Take("/auth/login").at(0).body,
            R"({"auth_platform":"guest","auth_id":"","d":"d1","p":"android","v":105})");
  EXPECT_EQ(server->Take("/auth").at(0).body, R"({"token":"app","extra_param":{"uid":1001}})");
  // A new account has nothing to fetch, so the boot goes on without a load request.
  EXPECT_THAT(server->Take(kLoad), IsEmpty());

  const std::string token = EFLogin::LoginData()->JWT;
  const auto save = server->Take(kSave).at(0);
  EXPECT_EQ(save.headers.at("Authorization"), "Bearer " + token);
  // An Expect header would let the client hold the body back until the server sends an interim
  // answer.
  EXPECT_FALSE(save.headers.contains("Expect"));
  // Only the start of the body is fixed, up to the opening brace of the first part's data. That
  // the data is a string and not an object is part of the format.
  EXPECT_THAT(save.body, StartsWith(R"({"uid":1001,"token":")" + token +
                                    R"(","d":"d1","p":"android","v":105,"datas":[{"category":"goldgrowth","data":"{)"));
  EXPECT_THAT(json::parse(save.body)["datas"], SizeIs(14));

  EXPECT_EQ(Preferences::GetString("user_created"), "01/01/2025 12:00:01");
  EXPECT_EQ(CrashReporter::Current().Keys().at("USER_UID"), "1001");
  // The report may name the game's version but must not hold the login token.
  EXPECT_THAT(folder.Read("crash-report.txt"), AllOf(HasSubstr("version: 0.1.5"), Not(HasSubstr(token))));
  EXPECT_EQ(SocialService::Current().Activations(), 1);
  EXPECT_TRUE(HbxAuth::AuthData());
}

TEST_F(BootTest, ASecondLaunchUsesTheCachesAndSyncs) {
  BootAndReachStage(3);
  // Drops the downloads of the first launch, so that the empty results below speak for the second
  // one.
  server->Take("/spec_data_1.json");
  server->Take("/spec_language_2.json");
  ASSERT_TRUE(Boot());
  EXPECT_THAT(steps, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
  // With step 9 there are eleven steps and ten gaps, so 2.5 s.
  EXPECT_NEAR(Time::Now(), 10 * 0.25, 0.2);
  EXPECT_EQ(Stage(), 3);
  EXPECT_THAT(server->Take("/spec_data_1.json"), IsEmpty());
  EXPECT_THAT(server->Take("/spec_language_2.json"), IsEmpty());
  EXPECT_EQ(server->Take(kLoad).at(0).body, R"({"uid":1001,"token":")" + EFLogin::LoginData()->JWT +
                                                R"(","d":"d1","p":"android","v":105,"category":"ALL"})");
}

TEST_F(BootTest, ADocumentIsFetchedAgainWhenItIsNewerOrItsCopyIsLost) {
  ASSERT_TRUE(Boot());
  // Only the copy of the texts goes; their stored number stays at 2 and equals the server's. The
  // download that follows is thus due to the lost copy, while the tables are fetched because 5 is
  // above 1.
  RecordFile("Localization").DeleteFile();
  content.Write("spec_data_5.json", content.Read("spec_data_1.json"));
  content.Write("versions.json", R"({"spec":5,"language":2})");
  ASSERT_TRUE(Boot());
  EXPECT_THAT(server->Take("/spec_data_5.json"), SizeIs(1));
  // Nothing was taken after the first launch, so this counts one download from each of the two.
  EXPECT_THAT(server->Take("/spec_language_2.json"), SizeIs(2));
  EXPECT_EQ(Preferences::GetInt("spec_version"), 5);

  // One fetched after the boot replaces the copy and leaves the number.
  content.Write("spec_language_9.json", R"({"Localize":[],"Tutorial":[]})");
  EFSpec::LocalizationData(9);
  RunSeconds(0.1);
  EXPECT_EQ(RecordFile("Localization").ReadText("localization_version"), content.Read("spec_language_9.json"));
  EXPECT_EQ(Preferences::GetInt("localization_version"), 2);
}

// The number of downloads after a boot tells which cache was refused: one means that the copy was
// rejected, none that it served.
TEST_F(BootTest, TheSpecCacheIsSealedAndNoOtherCopyIsUsed) {
  ASSERT_TRUE(Boot());
  server->Take("/spec_data_1.json");
  server->Take("/spec_language_2.json");
  const std::string tables = content.Read("spec_data_1.json");
  EXPECT_EQ(RecordFile("GameSpec", {.encrypted = true}).ReadText("spec_version"), tables);
  EXPECT_EQ(RecordFile("Localization").ReadText("localization_version"), content.Read("spec_language_2.json"));

  // A copy written without the password is undecryptable, and the tables are fetched again.
  RecordFile("GameSpec", {.compressed = true}).WriteText("spec_version", tables);
  ASSERT_TRUE(Boot());
  EXPECT_THAT(server->Take("/spec_data_1.json"), SizeIs(1));
  EXPECT_THAT(server->Take("/spec_language_2.json"), IsEmpty());

  // So is one sealed under another password, while the texts' copy, which is not sealed, still serves.
  folder.Write("settings/FileStore.json", R"({"password":"another"})");
  ASSERT_TRUE(Boot());
  EXPECT_THAT(server->Take("/spec_data_1.json"), SizeIs(1));
  EXPECT_THAT(server->Take("/spec_language_2.json"), IsEmpty());
}

TEST_F(BootTest, AServerVersionBelowTheStoredOneUsesTheCache) {
  ASSERT_TRUE(Boot());
  // The stored numbers are 1 and 2, so both answers lie one below. Neither document is asked for,
  // and the stored numbers are not lowered.
  content.Write("versions.json", R"({"spec":0,"language":1})");
  ASSERT_TRUE(Boot());
  EXPECT_THAT(server->Take("/spec_data_0.json"), IsEmpty());
  EXPECT_THAT(server->Take("/spec_language_1.json"), IsEmpty());
  EXPECT_EQ(Preferences::GetInt("spec_version"), 1);
  EXPECT_EQ(Preferences::GetInt("localization_version"), 2);
}

// Runs a table of faults, one boot for each. A failed transfer or HTTP status is tried ten times,
// while a status of 200 with unusable or refusing content ends the boot after one try.
TEST_F(BootTest, AFailedStepStopsTheBootWithOneLine) {
  const struct {
    const char* path;
    int status;
    std::string body;
    size_t tries;
    int step;
    Reason reason;
    // A piece of text that must appear in the single logged line, next to the number of the step.
    const char* cause;
  } cases[] = {
      {"/version", 500, "", 10, 1, Reason::NONE, "HTTP status 500"},
      {"/version", 200, std::string(50000, '['), 1, 1, Reason::NONE, "unusable"},
      {"/version", 200, VersionAnswer(1), 1, 1, Reason::VERSION_MAINTAIN, "maintenance"},
      {"/version", 200, VersionAnswer(2), 1, 1, Reason::VERSION_HASH_BANNED, "banned"},
      {"/spec_data_1.json", RecordingServer::kDropMidBody, "", 10, 2, Reason::SPEC, "spec tables"},
      {"/spec_data_1.json", 200, "<html>\n", 1, 2, Reason::SPEC, "spec tables"},
      {"/spec_language_2.json", 404, "", 10, 3, Reason::LOCALIZATION, "HTTP status 404"},
      {"/spec_language_2.json", 200, "{}", 1, 3, Reason::LOCALIZATION, "texts"},
      {"/auth/login", 401, "", 10, 5, Reason::LOGIN, "HTTP status 401"},
      {"/auth/login", 200, R"({"data":{"token":"TOKEN)", 1, 5, Reason::LOGIN, "unusable"},
      {"/auth/login", 200, LoginAnswer(0, 1), 1, 5, Reason::LOGIN, "banned"},
  };
  for (const auto& fault : cases) {
    SCOPED_TRACE(fmt::format("{} {} {}", fault.path, fault.status, fault.cause));
    // Without this the fault of the row before would still be in force and could stop the boot at
    // an earlier step.
    server->ClearScripts();
    server->Script(fault.path, fault.status, fault.body);
    // Boots for other rows ask for the same paths, so their requests are dropped before the tries
    // are counted.
    server->Take(fault.path);
    EXPECT_FALSE(Boot());
    // Longer than the 5 s between two tries, so a try that came after the boot gave up would be
    // counted below.
    RunSeconds(6);
    EXPECT_EQ(steps.back(), fault.step);
    EXPECT_EQ(AuthManager::Instance().CancelReason(), fault.reason);
    // ElementsAre with one matcher demands exactly one line. The row with "<html>\n" checks that a
    // server's line break can't split it, and the login rows that the token stays out.
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(fmt::format("step {}", fault.step)), HasSubstr(fault.cause),
                                                Not(HasSubstr("TOKEN")), Not(HasSubstr("\n")))));
    const auto tries = server->Take(fault.path);
    // This has to be an assertion that stops the test, since front() and back() below need at
    // least one request.
    ASSERT_THAT(tries, SizeIs(fault.tries));
    // Ten tries have nine pauses of 5 s, so 45 s from first to last; a single try gives 0.
    EXPECT_NEAR(tries.back().time - tries.front().time, 5.0 * (fault.tries - 1), 1);
  }
}

TEST_F(BootTest, OnlyANewerAndReadableServerCopyReplacesTheLocalPart) {
  BootAndReachStage(3);
  // The time of the local save, against which the server's copies are dated: an equal stamp leaves
  // stage 3 alone, and a stamp 100 later brings stage 9.
  const double stamp = RecordFile("timestamp").ReadNumber("stage");
  const std::string copy = R"({"StageLevel":9,"HighestStageLevel":9})";

  server->Script(kLoad, 200, StageSlots(copy, stamp));
  ASSERT_TRUE(Boot());
  EXPECT_EQ(Stage(), 3);

  constexpr size_t kDeeperThanTheStack = 200000;
  // The brackets are balanced, so this text is well formed and only its depth makes it unreadable.
  // A parser that recursed for each level would run out of stack.
  const std::string abyss = std::string(kDeeperThanTheStack, '[') + std::string(kDeeperThanTheStack, ']');
  for (const std::string& unreadable : {std::string("{broken"), R"({"StageLevel":)" + abyss + "}"}) {
    server->Script(kLoad, 200, StageSlots(unreadable, stamp + 100));
    ASSERT_TRUE(Boot());
    EXPECT_EQ(Stage(), 3);
    // The copy is newer than the local part but is still passed over, with one error that names
    // the part.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("STAGE")));
  }

  // A failed load doesn't stop this boot, because the local parts are intact. With the local store
  // lost, the same answer does stop it, as ALostPartOrStoreIsRestoredFromTheServer shows.
  server->Script(kLoad, 500);
  ASSERT_TRUE(Boot());
  EXPECT_EQ(Stage(), 3);
  EXPECT_EQ(CrashReporter::Current().Keys().at("LOAD_FAILED"), "0");

  server->Script(kLoad, 200, StageSlots(copy, stamp + 100));
  ASSERT_TRUE(Boot());
  EXPECT_EQ(Stage(), 9);
}

TEST_F(BootTest, AServerCopyThatNamesAnUnknownStatLocksNobodyOut) {
  BootAndReachStage(3);
  const char* copy = R"({"PromotionDiceStatContainer":{"DiceSlotList":[{"StatType":64,"IsEmpty":false}]}})";
  // The stamp 4e9 lies decades ahead of the test's clock, so the server's copy counts as newer and
  // really is read.
  server->Script(kLoad, 200, Slots("promotion", copy, 4e9));
  ASSERT_TRUE(Boot());
  EXPECT_EQ(Stage(), 3);
}

TEST_F(BootTest, ALostPartOrStoreIsRestoredFromTheServer) {
  BootAndReachStage(3);
  // One part is made unreadable and another is removed, while the rest stays. Stage 3 can then
  // come back only from the save that the server holds.
  Preferences::SetString("stage", "{broken");
  Preferences::DeleteKey("quest");
  ASSERT_TRUE(Boot());
  EXPECT_EQ(Stage(), 3);

  // The engine goes first, so that no running one still uses the store while the file is replaced.
  engine.reset();
  folder.Write("player.db", std::string(9000, 'x'));
  server->Script(kLoad, 500);
  EXPECT_FALSE(Boot()) << "without the server's word the player must not start over";
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("is damaged"), HasSubstr("step 8")));
  server->Script(kLoad, 200, StageSlots("{broken", 1));
  EXPECT_FALSE(Boot()) << "a copy that cannot be read is not the same as none";
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("STAGE"), HasSubstr("step 8")));

  // The server answers from its own records again, and these still hold stage 3, since the two
  // failed boots did not overwrite them.
  server->ClearScripts();
  ASSERT_TRUE(Boot());
  EXPECT_EQ(Stage(), 3);
}

TEST_F(BootTest, AKillBeforeTheFirstSaveStartsFresh) {
  StartClients();
  // Creates the account on the server and stops before anything is saved. The boot below therefore
  // logs in to a known account, as IsNewUser shows, that has no parts to load.
  EFLogin::Login("", "guest", false);
  RunSeconds(0.1);
  ASSERT_TRUE(Boot());
  EXPECT_FALSE(EFLogin::LoginData()->IsNewUser);
  EXPECT_EQ(Stage(), 0);
}

TEST_F(BootTest, AServerThatForgotTheAccountCostsNoProgress) {
  BootAndReachStage(3);
  // The server calls the player new although this device holds stage 3; the local progress has to
  // win.
  server->Script("/auth/login", 200, LoginAnswer(1, 0));
  ASSERT_TRUE(Boot());
  EXPECT_EQ(Stage(), 3);
}

TEST_F(BootTest, ASaveAnswerWithoutDataIsAFailedSave) {
  // The HTTP status reports success, so it is the missing "data" member that makes this a failed
  // save. One line must be recorded for it, even after 51 s.
  server->Script(kSave, 200, R"({"code":200,"msg":0})");
  ASSERT_TRUE(Boot());
  RunSeconds(51);
  EXPECT_THAT(CrashReporter::Current().Lines(), ElementsAre("SAVE_FAILED : PlayerData Save Response error : code (0)"));
}

TEST_F(BootTest, TheSaveAtQuitReachesTheServerAndAHangingOneCostsNothing) {
  BootAndReachStage(3);
  // Forgets the earlier saves, so that what is found after the shutdown was sent by the shutdown.
  server->Take(kSave);
  engine->Shutdown();
  EXPECT_THAT(server->Take(kSave), Not(IsEmpty()));

  ASSERT_TRUE(Boot());
  server->Script(kSave, RecordingServer::kHang);
  // Frames no longer wait for the network, so the hanging save can't hold them up.
  Http::SetLockstep(0);
  // The stage is set without a call to SaveData, and the server never answers, so 4 survives only
  // if the shutdown writes it on the device.
  PlayerDataManager::StageData().StageLevel = 4;
  engine->Shutdown();
  ASSERT_TRUE(Boot());
  EXPECT_EQ(Stage(), 4);
}

TEST_F(BootTest, TheShippedSettingsBootAgainstTheBuiltInServer) {
  // With the folder's settings gone the shipped ones apply, and these lead to the built-in server.
  // The test's own server must then see no version request.
  std::filesystem::remove_all(folder.Path() / "settings");
  BootAndReachStage(3);
  // Wipes the player's local parts, so stage 3 can come only from the copy held by the built-in
  // server.
  Preferences::DeleteAll();
  ASSERT_TRUE(Boot());
  EXPECT_EQ(Stage(), 3);
  EXPECT_TRUE(HbxAuth::AuthData());
  EXPECT_EQ(Preferences::GetInt("AnalyticsDeviceSpecInfo-1234"), 1);
  EXPECT_THAT(server->Take("/version"), IsEmpty());
  // The player's folder holds saves alone, whatever a kill or a copy of it meets there.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path()))
    EXPECT_FALSE(entry.is_socket()) << entry.path();
}

}  // namespace
}  // namespace raxen
