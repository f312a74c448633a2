/*
 * Checks that saved data survives restarts, kills, a full disk and damage, and that storage keeps
 * it private and open to one running copy at a time. Restart ends the current engine, starts
 * another on the same temporary folder and opens the storage, so that values read afterwards have
 * come from disk, and it gathers the new run's log messages. SaveBoth stores one number in the
 * preferences and in a record file within a single transaction, so a save cut in two would show as
 * two different numbers.
 */
#include "engine/storage/storage.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/engine.h"
#include "engine/platform/clock.h"
#include "engine/storage/preferences.h"
#include "engine/storage/record_file.h"
#include "support/temp_folder.h"

namespace raxen {
namespace {

using OpenResult = Storage::OpenResult;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class StorageTest : public testing::Test {
 protected:
  /// Ends the run, if there is one, and starts another on the same folder. A null password is the setting's.
  OpenResult Restart(const char* password = "secret") {
    // Destroys the old engine before building the new one, so the two do not hold the folder at
    // the same time.
    engine.emplace(clock);
    errors.clear();
    Log::SetSink([this](LogLevel, std::string_view message) { errors.emplace_back(message); });
    if (password != nullptr) Storage::SetPassword(password);
    return Storage::Open(folder.Path());
  }

  static bool SaveBoth(int number) {
    return Storage::Transaction([&] {
      Preferences::SetInt("part", number);
      // The long text gives a save more bytes to write, and so more room to be cut off; its letter
      // changes from one number to the next.
      Preferences::SetString("padding", std::string(20000, static_cast<char>('a' + number % 26)));
      RecordFile("timestamp", {.encrypted = true}).WriteNumber("part", number);
    });
  }

  // Declared before the engine and so destroyed after it, as are the error list that the log sink
  // writes to and the clock.
  TempFolder folder;
  std::vector<std::string> errors;
  VirtualClock clock;
  std::optional<Engine> engine;
};

TEST_F(StorageTest, EveryEncodingSurvivesARestart) {
  // The length of 7 counts the zero byte and two letters of three bytes each; without it the
  // literal would end at the zero.
  const std::string text = "plain words " + std::string(100000, 'x') + std::string("\0한글", 7);
  const RecordFile files[] = {RecordFile("a", {.encrypted = true}), RecordFile("b", {.compressed = true}),
                              RecordFile("c", {.encrypted = true, .compressed = true})};
  ASSERT_EQ(Restart(), OpenResult::Opened);
  for (const RecordFile& file : files) {
    EXPECT_TRUE(file.WriteText("key", text));
    EXPECT_TRUE(file.WriteText("empty", ""));
  }
  Preferences::SetInt("key", -7);
  Preferences::SetString("gone", "soon");
  Preferences::DeleteKey("gone");
  // Its name begins like that of the file "c", whose deletion below must leave this one alone.
  RecordFile("cc").WriteText("key", "kept");

  ASSERT_EQ(Restart(), OpenResult::Opened);
  for (const RecordFile& file : files) {
    EXPECT_EQ(file.ReadText("key"), text);
    EXPECT_EQ(file.ReadText("empty"), "");
  }
  EXPECT_EQ(Preferences::GetInt("key"), -7);
  EXPECT_FALSE(Preferences::HasKey("gone"));
  EXPECT_THAT(folder.Read("player.db"), Not(HasSubstr("plain words")));

  files[2].DeleteFile();
  Restart("another password");
  EXPECT_EQ(files[0].ReadText("key"), std::nullopt);
  EXPECT_EQ(files[1].ReadText("key"), text);
  EXPECT_FALSE(files[2].HasKey("key"));
  EXPECT_EQ(RecordFile("cc").ReadText("key"), "kept");
}

TEST_F(StorageTest, AnEncryptedFileReadsNoPlainRecord) {
  ASSERT_EQ(Restart(), OpenResult::Opened);
  // Both objects share the records of one file name; the options set how a record is written and
  // whether a plain one is refused on reading.
  const RecordFile sealed("file", {.encrypted = true, .compressed = true});
  const RecordFile plain("file", {.compressed = true});
  sealed.WriteText("sealed", "text");
  plain.WriteText("plain", "text");
  EXPECT_EQ(sealed.ReadText("sealed"), "text");
  EXPECT_EQ(sealed.ReadText("plain"), std::nullopt);
  EXPECT_EQ(plain.ReadText("sealed"), "text");
}

TEST_F(StorageTest, ThePasswordIsASettingThatNeverReachesTheLog) {
  const auto restartWith = [&](const char* settings) {
    folder.Write("settings/FileStore.json", settings);
    Restart(nullptr);
  };
  const RecordFile file("file", {.encrypted = true});
  Restart("hunter2");
  file.WriteText("key", "text");

  restartWith(R"({"password":"hunter2"})");
  EXPECT_EQ(file.ReadText("key"), "text");
  // The closing quote is gone, so parsing fails right at the password, and the message must reach
  // the log without it.
  restartWith(R"({"password":"hunter2)");
  EXPECT_EQ(file.ReadText("key"), std::nullopt);
  EXPECT_THAT(errors, ElementsAre(testing::AllOf(HasSubstr("FileStore.json"), HasSubstr("missing closing quote"),
                                                 Not(HasSubstr("hunter2")))));
}

TEST_F(StorageTest, ATransactionThatThrowsIsUndone) {
  Restart();
  SaveBoth(1);
  const auto failing = [] {
    // This inner transaction has finished by the time of the throw, but it is undone with the
    // outer one.
    SaveBoth(2);
    Preferences::SetInt("new", 1);
    throw std::runtime_error("no");
  };
  EXPECT_THROW(Storage::Transaction(failing), std::runtime_error);
  EXPECT_EQ(Preferences::GetInt("part"), 1);
  EXPECT_EQ(RecordFile("timestamp").ReadNumber("part"), 1);
  EXPECT_FALSE(Preferences::HasKey("new"));
}

TEST_F(StorageTest, AKillLeavesEverySaveWholeOrAbsent) {
  int saved = 0;
  for (int round = 0; round < 25; ++round) {
    // The child must not inherit an open database or a lock from its parent.
    engine.reset();
    const pid_t child = fork();
    if (child == 0) {
      Restart();
      for (int number = saved + 1;; ++number) SaveBoth(number);
    }
    // The kill comes 0 to 36 milliseconds after the fork, so it can fall on different moments of
    // opening and saving.
    usleep(round * 1500);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    ASSERT_EQ(Restart(), OpenResult::Opened);
    // A save that was read back once must not be lost later; the child may have added none, so an
    // equal number is fine.
    ASSERT_GE(Preferences::GetInt("part"), saved);
    saved = Preferences::GetInt("part");
    ASSERT_EQ(RecordFile("timestamp").ReadNumber("part"), saved);
  }
}

TEST_F(StorageTest, AFullDiskIsReportedAndTheSaveFollowsWhenThereIsRoom) {
  Restart();
  SaveBoth(1);
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // Only the soft limit drops, so it can be raised again without special rights.
  const rlimit full{4096, usual.rlim_max};
  // By default this signal would end the process at the first write past the limit; ignored, it
  // lets the write fail with an error instead.
  signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  const bool claimed = SaveBoth(2) || SaveBoth(3);
  setrlimit(RLIMIT_FSIZE, &usual);

  EXPECT_FALSE(claimed);
  EXPECT_THAT(errors, ElementsAre(HasSubstr("player.db failed")));
  // Both saves failed on disk, yet memory has the last one; the next save that succeeds takes it
  // along, as the restart shows.
  EXPECT_EQ(Preferences::GetInt("part"), 3);
  EXPECT_TRUE(Preferences::SetInt("other", 1));
  ASSERT_EQ(Restart(), OpenResult::Opened);
  EXPECT_EQ(RecordFile("timestamp").ReadNumber("part"), 3);
}

TEST_F(StorageTest, AReadOnlyFolderIsReadButNoSaveIsClaimed) {
  Restart();
  SaveBoth(1);
  engine.reset();
  namespace fs = std::filesystem;
  fs::permissions(folder.Path() / "player.db", fs::perms{0444});
  fs::permissions(folder.Path(), fs::perms{0555});
  const bool isRoot = geteuid() == 0;  // Root can write anywhere.
  // Only the effective user changes, so root can be taken back below; the modes set above let any
  // user read the folder.
  ASSERT_TRUE(!isRoot || seteuid(65534) == 0);
  EXPECT_EQ(Restart(), OpenResult::ReadOnly);
  EXPECT_EQ(Preferences::GetInt("part"), 1);
  EXPECT_FALSE(SaveBoth(2));
  ASSERT_TRUE(!isRoot || seteuid(0) == 0);
  fs::permissions(folder.Path(), fs::perms::owner_all);
}

TEST_F(StorageTest, DamageIsSaidSetAsideAndNeverReadAsData) {
  Restart();
  Preferences::SetString("first", "kept");
  Preferences::SetString("gold", "1234567");
  SaveBoth(1);
  engine.reset();
  const std::string sound = folder.Read("player.db");
  const struct {
    const char* name;
    std::string bytes;
    const char* first;
  } cases[] = {
      {"one digit changed", std::string(sound).replace(sound.find("1234567"), 1, "9"), "kept"},
      {"cut short", sound.substr(0, sound.size() - 6000), "kept"},
      {"emptied", "", ""},
      {"noise", std::string(sound.size(), '\x5a'), ""},
  };
  for (const auto& damage : cases) {
    SCOPED_TRACE(damage.name);
    engine.reset();
    folder.Write("player.db", damage.bytes);
    EXPECT_EQ(Restart(), OpenResult::Recovered);
    EXPECT_THAT(errors, ElementsAre(HasSubstr("is damaged")));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "player.db.damaged"));
    // A changed digit may cost the value, but it must not come back as 9234567.
    EXPECT_THAT(Preferences::GetString("gold"), testing::AnyOf("", "1234567"));
    EXPECT_TRUE(SaveBoth(5));
    EXPECT_EQ(Restart(), OpenResult::Opened);
    EXPECT_EQ(Preferences::GetString("first"), damage.first);
    EXPECT_EQ(Preferences::GetInt("part"), 5);
  }
}

TEST_F(StorageTest, TheFolderAndAllItHoldsAreThePlayersAlone) {
  namespace fs = std::filesystem;
  // As a folder made by hand or by an older build may be.
  folder.Write("settings/FileStore.json", R"({"password": "secret"})");
  for (const auto& [path, mode] : {std::pair{folder.Path(), 0755},
                                   {folder.Path() / "settings", 0775},
                                   {folder.Path() / "settings/FileStore.json", 0644}}) {
    fs::permissions(path, fs::perms(mode));
  }
  EXPECT_EQ(Restart(), OpenResult::Opened);
  EXPECT_THAT(errors, ElementsAre(HasSubstr("was open to other users")));
  ASSERT_TRUE(SaveBoth(1));
  // Written after the storage was opened but not through it, and still expected to come out as
  // 0600.
  folder.Write("report.txt", "what the game writes itself");

  const auto modeOf = [](const fs::path& path) { return static_cast<int>(fs::status(path).permissions()); };
  EXPECT_EQ(modeOf(folder.Path()), 0700);
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder.Path())) {
    SCOPED_TRACE(entry.path());
    EXPECT_EQ(modeOf(entry.path()), entry.is_directory() ? 0700 : 0600);
    files.push_back(entry.path().filename());
  }
  EXPECT_THAT(files, testing::IsSupersetOf({"player.db", "player.db-wal", "FileStore.json", "report.txt"}));
  EXPECT_EQ(Restart(), OpenResult::Opened);
  // The first start has put the modes right, so the second has nothing to report.
  EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(StorageTest, ASecondCopyIsTurnedAway) {
  const int otherCopy = open(folder.Path().c_str(), O_RDONLY);
  ASSERT_EQ(flock(otherCopy, LOCK_EX), 0);
  EXPECT_EQ(Restart(), OpenResult::InUse);
  close(otherCopy);
  EXPECT_EQ(Restart(), OpenResult::Opened);
  // A lock of this kind belongs to the opened file, so a second open of the folder competes with
  // the engine's even within one process; LOCK_NB makes the attempt fail rather than wait.
  const int lateCopy = open(folder.Path().c_str(), O_RDONLY);
  EXPECT_NE(flock(lateCopy, LOCK_EX | LOCK_NB), 0);
  close(lateCopy);
}

}  // namespace
}  // namespace raxen
