/*
 * Turns one HTTP request into one JSON answer and keeps accounts, save parts and events in SQLite.
 * Handle passes the request to Route, which picks a step by method and path; a step returns plain
 * JSON for Success to wrap, or throws, and Handle makes an error answer of that. A login has to
 * come before a save is read or written, since it puts the token that Authenticate compares into
 * `_tokens`.
 */
#include "localserver/backend.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>

#include "localserver/database.h"

namespace raxen::localserver {
namespace {

using nlohmann::json;

constexpr std::string_view kSpecPrefix = "spec_data_";
constexpr std::string_view kTextPrefix = "spec_language_";
constexpr int kFirstUserId = 1001;
constexpr int kSaveIntervalSeconds = 30;
constexpr size_t kMaxNameBytes = 128;
constexpr int kMaxJsonDepth = 16;

// Run in this order on every opening. Exclusive locking comes before WAL so that SQLite keeps the
// WAL index in its own memory and makes no -shm file. The last three fetch no rows: IF NOT EXISTS
// leaves an existing table as it is, and these fail if it lacks a column.
constexpr const char* kSetUp[] = {
    "PRAGMA locking_mode = EXCLUSIVE",
    "PRAGMA journal_mode = WAL",
    "PRAGMA synchronous = FULL",
    "CREATE TABLE IF NOT EXISTS accounts (uid INTEGER PRIMARY KEY, platform TEXT NOT NULL, name TEXT NOT NULL,"
    " created INTEGER NOT NULL, UNIQUE (platform, name))",
    "CREATE TABLE IF NOT EXISTS parts (uid INTEGER NOT NULL, category TEXT NOT NULL COLLATE NOCASE,"
    " data TEXT NOT NULL, saved INTEGER NOT NULL, PRIMARY KEY (uid, category))",
    "CREATE TABLE IF NOT EXISTS events (id INTEGER PRIMARY KEY, received INTEGER NOT NULL, record TEXT NOT NULL)",
    "SELECT uid, platform, name, created FROM accounts LIMIT 0",
    "SELECT uid, category, data, saved FROM parts LIMIT 0",
    "SELECT id, received, record FROM events LIMIT 0",
};

/// Ends a request with an error status.
struct Refusal {
  int status;
  const char* reason;
};

void Require(bool holds, const char* reason) {
  if (!holds) throw Refusal{400, reason};
}

// A missing member, or one of another type, throws a json exception, which Handle answers with
// 400. The result points into `object` and must not outlive it.
const std::string& Text(const json& object, const char* member) {
  return object.at(member).get_ref<const std::string&>();
}

const std::string& Name(const json& object, const char* member) {
  const std::string& name = Text(object, member);
  Require(!name.empty() && name.size() <= kMaxNameBytes, "bad name");
  return name;
}

int64_t Integer(const json& object, const char* member) {
  Require(object.at(member).is_number_integer(), "not an integer");
  return object.at(member).get<int64_t>();
}

json ParseBody(const std::string& body) {
  return json::parse(body, [](int depth, json::parse_event_t, json&) {
    Require(depth <= kMaxJsonDepth, "nested too deeply");
    return true;
  });
}

std::string Dump(const json& value) { return value.dump(-1, ' ', false, json::error_handler_t::replace); }

Answer Error(int status, const char* reason) { return {status, Dump({{"code", status}, {"error", reason}})}; }

Answer Success(json data) { return {200, Dump({{"code", 200}, {"msg", 0}, {"data", std::move(data)}})}; }

std::string RandomToken() {
  std::array<unsigned char, 24> bytes{};
  if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw Refusal{500, "no randomness"};
  return fmt::format("{:02x}", fmt::join(bytes, ""));
}

bool SameSecret(std::string_view a, std::string_view b) {
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

/// The n of "<prefix><n>.json".
std::optional<int> DocumentNumber(std::string_view name, std::string_view prefix) {
  // With the prefix "/spec_data_", "/spec_data_007.json" gives 7, while "/spec_data_.json" and
  // "/spec_data_7.json.bak" give nothing.
  if (!name.starts_with(prefix)) return std::nullopt;
  int number = 0;
  const auto [rest, error] = std::from_chars(name.data() + prefix.size(), name.data() + name.size(), number);
  if (error != std::errc() || std::string_view(rest, name.data() + name.size()) != ".json") return std::nullopt;
  return number;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  return std::move(text).str();
}

std::unique_ptr<Database> OpenChecked(const std::filesystem::path& file) {
  auto database = std::make_unique<Database>(file);
  for (const char* statement : kSetUp) database->Run(statement);
  // The check reports faults as rows, not as an error, so they are thrown here as damage, which
  // lets OpenDatabase set the file aside.
  if (database->Run("PRAGMA integrity_check(1)").at(0).at(0) != "ok") throw DatabaseError("failed its check", true);
  return database;
}

}  // namespace

Backend::Backend(Config config) : _config(std::move(config)) { OpenDatabase(); }

Backend::~Backend() = default;

void Backend::OpenDatabase() {
  if (!_config.dataFolder.empty()) {
    const std::string file = (_config.dataFolder / "server.db").string();
    // The first attempt takes the file as it is. If it finds damage, the file is moved away and
    // the second attempt makes a new one. Any other failure ends the loop with the file left in
    // place, since a full disk, say, tells nothing against its contents.
    for (int attempt = 0; attempt < 2 && !_database; ++attempt) {
      try {
        _database = OpenChecked(file);
      } catch (const DatabaseError& error) {
        _config.logError(fmt::format("{} cannot be used: {}", file, error.what()));
        if (!error.IsDamage()) break;
        std::error_code ignored;
        // The write-ahead log goes with its file, so that it cannot be taken for the new one's.
        // OpenChecked has closed the database by now, and a missing log only sets the ignored
        // error.
        for (const char* suffix : {"", "-wal"})
          std::filesystem::rename(file + suffix, file + ".damaged" + suffix, ignored);
      }
    }
    // Stays false when no folder is configured: memory is then the chosen place, and SetUserData
    // accepts saves.
    _isStandIn = !_database;
  }
  if (!_database) _database = OpenChecked({});
}

Answer Backend::Handle(const Request& request) {
  // json::exception is itself a std::exception, so its handler has to come first, or malformed
  // input would be logged and answered with 500.
  try {
    return Route(request);
  } catch (const Refusal& refusal) {
    return Error(refusal.status, refusal.reason);
  } catch (const json::exception&) {
    return Error(400, "malformed request");
  } catch (const std::exception& error) {
    _config.logError(fmt::format("{} failed: {}", request.path, error.what()));
    return Error(500, "server error");
  }
}

Answer Backend::Route(const Request& request) {
  const std::string& path = request.path;
  if (request.method == "GET") return Download(path);
  if (request.method != "POST") return Error(405, "method not allowed");

  const json body = ParseBody(request.body);
  Require(body.is_object(), "not an object");
  if (path == "/version") return Success(Version(body));
  if (path == "/auth/login") return Success(Login(body));
  if (path == "/data/getUserData") return Success(GetUserData(Authenticate(request, body), body));
  if (path == "/data/setUserData") return Success(SetUserData(Authenticate(request, body), body));
  if (path == "/auth") return Success(IssueAuthToken(body));
  if (path == "/index.php") return Success(RecordEvent(body));
  return Error(404, "not found");
}

Answer Backend::Download(const std::string& path) const {
  for (const std::string_view prefix : {kSpecPrefix, kTextPrefix}) {
    const std::optional<int> number = DocumentNumber(path, fmt::format("/{}", prefix));
    if (!number) continue;
    // The name is rebuilt from the number, so nothing of the request's path reaches the file system.
    if (auto text = ReadFile(_config.contentFolder / fmt::format("{}{}.json", prefix, *number)))
      return {200, std::move(*text)};
  }
  return Error(404, "not found");
}

json Backend::Version(const json& body) const {
  Name(body, "d");
  Name(body, "p");
  const std::string& version = Name(body, "v");
  int appVersion = 0;
  std::from_chars(version.data(), version.data() + version.size(), appVersion);

  const auto list = _config.contentFolder / "versions.json";
  // With exceptions off, a missing file and a malformed one both end as something other than an
  // object. The runtime_error then makes a logged 500, where a json exception would blame the
  // client with a 400.
  const json numbers = json::parse(ReadFile(list).value_or(""), nullptr, false);
  if (!numbers.is_object()) throw std::runtime_error(list.string() + " is missing or malformed");
  return {{"status", 0},
          {"app_version", appVersion},
          {"spec_version", numbers.value("spec", 0)},
          {"language_version", numbers.value("language", 0)},
          {"isBannedMsg", ""},
          {"isBannedExpired", 0},
          {"optionData", {{"SAVE_INTERVAL", kSaveIntervalSeconds}}}};
}

json Backend::Login(const json& body) {
  // A guest is his device. Any other platform's account id would need that platform to vouch for it.
  const std::string& platform = Name(body, "auth_platform");
  const std::string& device = Name(body, "d");
  // These checks come before the one on the platform, so a malformed login gets 400 and not 401.
  // Unlike the names, `auth_id` may be empty.
  Text(body, "auth_id");
  Name(body, "p");
  Integer(body, "v");
  if (platform != "guest") throw Refusal{401, "only guests can log in"};

  const int64_t now = _config.clock();
  const auto find = [&] {
    return _database->Run("SELECT uid, created FROM accounts WHERE platform = ? AND name = ?", {platform, device});
  };
  const bool isNew = find().empty();
  if (isNew) {
    MakeRoomForAccount();
    // max() over an empty table is NULL, so the first account gets 1001; after 1001 to 1003 the
    // next is 1004. The aggregate yields one row even then, so exactly one account is inserted.
    _database->Run("INSERT INTO accounts SELECT coalesce(max(uid) + 1, ?), ?, ?, ? FROM accounts",
                   {kFirstUserId, platform, device, now});
  }
  const Database::Row account = find().at(0);
  const auto uid = account[0].get<int64_t>();
  // A new token replaces the user's earlier one, so a login ends the session before it. For a user
  // without parts max(saved) is NULL, which Run hands over as 0.
  return {{"uid", uid},
          {"nickname", ""},
          {"isNew", isNew ? 1 : 0},
          {"isBanned", 0},
          {"serverTimestamp", now},
          {"created", account[1]},
          {"token", _tokens[uid] = RandomToken()},
          {"save_duration", _database->Run("SELECT max(saved) FROM parts WHERE uid = ?", {uid}).at(0).at(0)}};
}

void Backend::MakeRoomForAccount() {
  const auto count = _database->Run("SELECT count(*) FROM accounts").at(0).at(0).get<int64_t>();
  if (count < kMaxAccounts) return;
  // An account that never saved counts from its creation, and the lower uid goes first in a tie.
  // One more than the excess is removed, to leave a place for the newcomer: 16 accounts lose 1, 18
  // lose 3.
  const auto rows = _database->Run(
      "SELECT uid FROM accounts ORDER BY coalesce((SELECT max(saved) FROM parts WHERE parts.uid = accounts.uid), "
      "created), uid LIMIT ?",
      {count - kMaxAccounts + 1});
  _database->Transaction([&] {
    for (const Database::Row& row : rows) {
      _database->Run("DELETE FROM parts WHERE uid = ?", {row[0]});
      _database->Run("DELETE FROM accounts WHERE uid = ?", {row[0]});
    }
  });
  // Done after the commit, so that a rollback leaves these users logged in. The tokens have to go,
  // because the highest uid can be given out again once its account is deleted.
  for (const Database::Row& row : rows) _tokens.erase(row[0].get<int64_t>());
}

// The token must match twice, in the Authorization header and in the body. A uid that has not
// logged in since the start gets the same 401, even if its account is in the database.
int64_t Backend::Authenticate(const Request& request, const json& body) const {
  const int64_t uid = Integer(body, "uid");
  const std::string& packetToken = Text(body, "token");
  const auto issued = _tokens.find(uid);
  if (issued == _tokens.end() || !SameSecret(request.authorization, "Bearer " + issued->second) ||
      !SameSecret(packetToken, issued->second)) {
    throw Refusal{401, "wrong token"};
  }
  return uid;
}

json Backend::GetUserData(int64_t uid, const json& body) {
  json slots = json::array();
  // ALL in capitals selects every part of the user; other names match without regard to ASCII
  // case, as the column is NOCASE. Without a match the list is empty.
  const auto rows = _database->Run(
      "SELECT category, data, saved FROM parts WHERE uid = ?1 AND (?2 = 'ALL' OR category = ?2) ORDER BY category",
      {uid, Text(body, "category")});
  for (const Database::Row& row : rows)
    slots.push_back({{"category", row[0]}, {"data", row[1]}, {"timestamp", row[2]}});
  return slots;
}

json Backend::SetUserData(int64_t uid, const json& body) {
  const json& parts = body.at("datas");
  Require(parts.is_array(), "not a list");
  if (_isStandIn) throw Refusal{500, "nowhere to save"};

  const int64_t now = _config.clock();
  json stamps = json::array();
  // One refused part throws out of the transaction and undoes those stored before it, so a request
  // is saved whole or not at all. If a category comes twice, the later text replaces the earlier.
  _database->Transaction([&] {
    for (const json& part : parts) {
      const std::string& category = Name(part, "category");
      const std::string& data = Text(part, "data");
      Require(std::ranges::count(_config.partNames, category) == 1, "not a part");
      if (data.size() > kMaxPartBytes) throw Refusal{413, "part too large"};
      _database->Run("INSERT OR REPLACE INTO parts VALUES (?, ?, ?, ?)", {uid, category, data, now});
      stamps.push_back({{"category", category}, {"timestamp", now}});
    }
  });
  return {{"serverTimestamp", now}, {"userData", stamps}};
}

void Backend::RequireAppToken(const json& body) const {
  if (!SameSecret(Text(body, "token"), _config.appToken)) throw Refusal{401, "wrong app token"};
}

json Backend::IssueAuthToken(const json& body) const {
  Integer(body.at("extra_param"), "uid");
  RequireAppToken(body);
  return {{"app_id", 1}, {"jwt", RandomToken()}, {"spec_option", json::array()}};
}

json Backend::RecordEvent(json body) {
  Text(body, "event_name");
  RequireAppToken(body);
  // The token is checked first and then dropped, so it is neither stored nor counted towards the
  // size limit.
  body.erase("token");
  const std::string record = Dump(body);
  if (record.size() > kMaxEventBytes) throw Refusal{413, "event too large"};

  _database->Transaction([&] {
    _database->Run("INSERT INTO events (received, record) VALUES (?, ?)", {_config.clock(), record});
    // With 2000 events kept, inserting id 2001 deletes id 1 and leaves 2 to 2001.
    _database->Run("DELETE FROM events WHERE id <= last_insert_rowid() - ?", {kMaxEvents});
  });
  return json::object();
}

}  // namespace raxen::localserver
