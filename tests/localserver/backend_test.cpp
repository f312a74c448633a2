/*
 * Drives the backend without a socket: requests are built as values, passed to Handle, and judged
 * by the status and JSON of the answer. Login yields the uid and token that Save and Load then
 * repeat in both body and header. Time comes from `now`, so a test sets the clock by assigning to
 * it. The database server.db lies in the temporary folder and outlives a Restart, and some tests
 * close the backend to plant or count rows in it directly.
 */
#include "localserver/backend.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "localserver/database.h"
#include "support/temp_folder.h"

namespace raxen::localserver {
namespace {

using nlohmann::json;

class BackendTest : public testing::Test {
 protected:
  BackendTest() {
    folder.Write("versions.json", R"({"spec":7,"language":9})");
    folder.Write("spec_data_7.json", "tables");
    Restart();
  }

  // emplace destroys the running backend before it builds the next, so two never have the database
  // open together. The callbacks capture `this`, so later changes to `now` are seen without a
  // restart.
  void Restart() {
    // One folder fills both folder settings, so the documents and server.db lie side by side.
    // "app" is the token that /auth and /index.php ask for, and "stage" and "user" are the only
    // categories a save accepts.
    backend.emplace(Config{folder.Path(),
                           folder.Path(),
                           "app",
                           {"stage", "user"},
                           [this] { return now; },
                           [this](const std::string& line) { errors.push_back(line); }});
  }

  Answer Post(const std::string& path, const json& body, const std::string& token = "") {
    return backend->Handle({"POST", path, "Bearer " + token, body.dump()});
  }

  // at() throws when an answer has no data, so a refusal ends the test instead of passing as null.
  static json Data(const Answer& answer) { return json::parse(answer.body).at("data"); }

  // Only the device differs between calls, so the same device finds its account again and another
  // one gets a new account.
  json Login(const char* device) {
    return Data(
        Post("/auth/login", {{"auth_platform", "guest"}, {"auth_id", ""}, {"d", device}, {"p", "android"}, {"v", 1}}));
  }

  Answer Save(const json& login, const json& parts) {
    return Post("/data/setUserData", {{"uid", login["uid"]}, {"token", login["token"]}, {"datas", parts}},
                login["token"]);
  }

  Answer Load(const json& login, const char* category = "ALL") {
    return Post("/data/getUserData", {{"uid", login["uid"]}, {"token", login["token"]}, {"category", category}},
                login["token"]);
  }

  // The first text would close a string and a statement if it were pasted into SQL. Reading it
  // back unchanged shows that it is kept as plain data.
  const json twoParts = json::parse(R"([{"category":"stage","data":"s'); --"},{"category":"user","data":"u"}])");
  TempFolder folder;
  int64_t now = 1000;
  std::vector<std::string> errors;
  // Declared last and so destroyed first, while the folder, clock and error list it uses still
  // exist.
  std::optional<Backend> backend;
};

TEST_F(BackendTest, AnnouncesAndServesOnlyTheDocuments) {
  const json version = Data(Post("/version", {{"d", "a"}, {"p", "android"}, {"v", "015"}}));
  EXPECT_EQ(version["spec_version"], 7);
  EXPECT_EQ(version["language_version"], 9);
  EXPECT_EQ(backend->Handle({"GET", "/spec_data_7.json"}).body, "tables");
  // Near misses: a version that is not there, the database beside the documents, a path that
  // climbs, a name cut short, and nothing.
  for (const char* path : {"/spec_data_8.json", "/server.db", "/spec_data_7.json/../server.db", "/spec_data_", ""}) {
    EXPECT_EQ(backend->Handle({"GET", path}).status, 404) << path;
  }
}

TEST_F(BackendTest, KeepsAccountsAndPartsAcrossRestarts) {
  const json first = Login("a");
  EXPECT_EQ(first["isNew"], 1);
  now = 2000;
  EXPECT_EQ(Data(Save(first, twoParts))["userData"][1], json({{"category", "user"}, {"timestamp", 2000}}));

  Restart();
  const json again = Login("a");
  EXPECT_EQ(again["isNew"], 0);
  EXPECT_EQ(again["uid"], first["uid"]);
  EXPECT_EQ(again["created"], 1000);
  // Each login issues a new token, while uid and creation time stay those of the first.
  EXPECT_NE(again["token"], first["token"]);
  EXPECT_EQ(Data(Load(again))[0]["data"], "s'); --");
  // Loading ignores the case of a category; saving does not, as "STAGE" is refused below.
  EXPECT_EQ(Data(Load(again, "USER")), json::parse(R"([{"category":"user","data":"u","timestamp":2000}])"));
  EXPECT_EQ(Data(Load(Login("b"))), json::array());
}

TEST_F(BackendTest, RefusesWrongTokens) {
  const json victim = Login("a");
  json thief = Login("b");
  thief["uid"] = victim["uid"];
  EXPECT_EQ(Load(thief).status, 401);
  EXPECT_EQ(Save(thief, twoParts).status, 401);
  // The body is right but the header carries no token, and both are needed.
  EXPECT_EQ(Post("/data/getUserData", {{"uid", victim["uid"]}, {"token", victim["token"]}, {"category", "ALL"}}).status,
            401);
  EXPECT_EQ(Post("/auth", {{"token", "other"}, {"extra_param", {{"uid", 1}}}}).status, 401);
  EXPECT_EQ(Post("/auth", {{"token", "app"}, {"extra_param", {{"uid", 1}}}}).status, 200);
}

TEST_F(BackendTest, AMalformedRequestIsA400AndStoresNothing) {
  // Covers broken text, valid JSON of the wrong shape, and nesting 100000 deep, which must be
  // refused without exhausting the stack.
  const std::string bodies[] = {"", "{", "[]", "{}", R"({"uid":"x","d":1,"token":[]})", std::string(100000, '[')};
  for (const char* path :
       {"/version", "/auth/login", "/data/getUserData", "/data/setUserData", "/auth", "/index.php"}) {
    for (const std::string& body : bodies) EXPECT_EQ(backend->Handle({"POST", path, "", body}).status, 400) << path;
  }
  const json login = Login("a");
  // The second part has no data. The valid first part must not be stored either: a save is taken
  // whole or not at all.
  EXPECT_EQ(Save(login, {twoParts[0], {{"category", "user"}}}).status, 400);
  EXPECT_EQ(Data(Load(login)), json::array());
}

TEST_F(BackendTest, KeepsOnlyTheGamesPartsEachWithinItsBound) {
  const json login = Login("a");
  ASSERT_EQ(Save(login, twoParts).status, 200);
  const json saved = Data(Load(login));
  const struct {
    std::string category;
    size_t size;
    int status;
  } cases[] = {
      {"invented", 1, 400},
      {"STAGE", 1, 400},
      {std::string(128, 'x'), 1, 400},
      {"", 1, 400},
      {"stage", Backend::kMaxPartBytes + 1, 413},
  };
  for (const auto& refused : cases) {
    SCOPED_TRACE(refused.category);
    // The acceptable part comes first, so a save that stored parts one by one would change its
    // timestamp or content and differ from `saved`.
    const json parts = {twoParts[1], {{"category", refused.category}, {"data", std::string(refused.size, 'x')}}};
    EXPECT_EQ(Save(login, parts).status, refused.status);
  }
  EXPECT_EQ(Data(Load(login)), saved);
  EXPECT_EQ(Save(login, {{{"category", "stage"}, {"data", std::string(Backend::kMaxPartBytes, 'x')}}}).status, 200);
}

TEST_F(BackendTest, ANewDeviceTakesThePlaceOfTheOneThatSavedLeastLately) {
  std::vector<json> logins;
  for (int device = 0; device < Backend::kMaxAccounts; ++device) {
    // Gives every account its own time, so the order of age is unambiguous.
    now = 1000 + device;
    logins.push_back(Login(std::to_string(device).c_str()));
  }
  // The first device saves last; the second never saved and is the oldest after it.
  now = 5000;
  ASSERT_EQ(Save(logins[0], twoParts).status, 200);
  const json newcomer = Login("new");
  EXPECT_EQ(newcomer["isNew"], 1);
  // Device 1 logged in at 1001 and never saved, which makes it the oldest once device 0 has saved
  // at 5000. Its account went to the newcomer, and its token with it.
  EXPECT_EQ(Save(logins[1], twoParts).status, 401);

  backend.reset();
  Database database(folder.Path() / "server.db");
  EXPECT_EQ(database.Run("SELECT count(*) FROM accounts").at(0).at(0), Backend::kMaxAccounts);
  EXPECT_TRUE(database.Run("SELECT 1 FROM accounts WHERE name = '1'").empty());
  // These are the two parts of device 0; the refused save left none.
  EXPECT_EQ(database.Run("SELECT count(*) FROM parts").at(0).at(0), 2);
  EXPECT_NE(newcomer["uid"], logins[0]["uid"]);
}

TEST_F(BackendTest, KeptEventsAreBounded) {
  // Fills the table to its limit with one statement, using empty records, which sort below any
  // other text.
  backend.reset();
  Database(folder.Path() / "server.db")
      .Run(
          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) INSERT INTO events SELECT i, 0, "
          "'' FROM n",
          {Backend::kMaxEvents});
  Restart();
  EXPECT_EQ(Post("/index.php", {{"event_name", "last"}, {"token", "app"}}).status, 200);
  // The name alone has the full number of bytes, so the body around it is over the limit.
  EXPECT_EQ(Post("/index.php", {{"event_name", std::string(Backend::kMaxEventBytes, 'x')}, {"token", "app"}}).status,
            413);
  backend.reset();
  const auto kept = Database(folder.Path() / "server.db").Run("SELECT count(*), max(record) FROM events").at(0);
  // The count stays at the limit although one event was added, so an older one made way. The
  // refused event would show as the maximum, since "x" sorts after "last". The token is not part
  // of the stored record.
  EXPECT_THAT(kept, testing::ElementsAre(Backend::kMaxEvents, R"({"event_name":"last"})"));
}

TEST_F(BackendTest, ADamagedDatabaseIsSaidAndReplaced) {
  backend.reset();
  folder.Write("server.db", std::string(9000, 'x'));
  Restart();
  // Exactly one line is reported, and the save after it shows that a working database took the
  // place of the damaged one.
  EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("server.db")));
  EXPECT_EQ(Save(Login("a"), twoParts).status, 200);
}

}  // namespace
}  // namespace raxen::localserver
