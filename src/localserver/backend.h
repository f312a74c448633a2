#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "localserver/config.h"

namespace raxen::localserver {

class Database;

struct Request {
  std::string method;
  std::string path;
  std::string authorization;
  std::string body;
};

struct Answer {
  int status = 200;
  std::string body;
};

/// The wire protocol of the game, content, auth-token and event servers, with no socket in sight. It knows nothing of
/// the game: a save part is a named text with a time stamp.
class Backend {
 public:
  static constexpr int kMaxEvents = 2000;
  static constexpr size_t kMaxEventBytes = 8 * 1024;
  static constexpr size_t kMaxPartBytes = 256 * 1024;
  /// A new device past this many takes the place of the one that saved least lately.
  static constexpr int kMaxAccounts = 16;

  explicit Backend(Config config);
  ~Backend();

  /// Never throws: a malformed request is a 400, a wrong token a 401, a failing database a 500.
  Answer Handle(const Request& request);

 private:
  void OpenDatabase();
  Answer Route(const Request& request);
  Answer Download(const std::string& path) const;
  nlohmann::json Version(const nlohmann::json& body) const;
  nlohmann::json Login(const nlohmann::json& body);
  nlohmann::json GetUserData(int64_t uid, const nlohmann::json& body);
  nlohmann::json SetUserData(int64_t uid, const nlohmann::json& body);
  nlohmann::json IssueAuthToken(const nlohmann::json& body) const;
  nlohmann::json RecordEvent(nlohmann::json body);
  int64_t Authenticate(const Request& request, const nlohmann::json& body) const;
  void RequireAppToken(const nlohmann::json& body) const;
  void MakeRoomForAccount();

  Config _config;
  std::unique_ptr<Database> _database;
  bool _isStandIn = false;                 // The data folder cannot be used, so no save may be claimed.
  std::map<int64_t, std::string> _tokens;  // By user id. Never stored: every run logs in afresh.
};

}  // namespace raxen::localserver
