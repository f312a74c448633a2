#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "online/net/answer_signal.h"
#include "online/net/auth_asset.h"

namespace raxen {

/// The auth-token server's answer: a signed token and a table of options.
class AuthData {
 public:
  AuthData(int appId, std::string jwt, std::map<std::string, std::string> specOptions)
      : _specOptions(std::move(specOptions)), _jwt(std::move(jwt)), _appId(appId) {}

  int AppId() const { return _appId; }
  const std::string& JWT() const { return _jwt; }
  std::string BearerJWT() const { return "Bearer " + _jwt; }

  std::vector<std::string> GetAllSpecOptionId() const;
  std::optional<std::string> GetSpecOptionValue(const std::string& option_id) const;

 private:
  std::map<std::string, std::string> _specOptions;
  std::string _jwt;
  int _appId;
};

class AuthConvert {
 public:
  static std::string CreateAuthParamJson(const std::optional<std::string>& token, int64_t uid);
  static std::optional<AuthData> CreateAuthData(std::string_view jsonData);

  /// Joins the parts with exactly one "/" between each two.
  static std::string CombineUri(const std::vector<std::string>& parts);
};

/// The auth-token client. Given a user id, it exchanges the app token for a signed one. The game server's bearer token
/// is the login's, not this one.
class HbxAuth {
 public:
  static void ReloadDomain();

  static EnumServer Server();
  static void SetServer(EnumServer server);

  /// 0 is nobody, and drops the stored answer. Any other new id starts an exchange, if the settings allow it.
  static int64_t UID();
  static void SetUID(int64_t uid);

  /// The app token; nothing without the settings file.
  static std::optional<std::string> Token();

  static const std::optional<raxen::AuthData>& AuthData();
  static void ClearAuth();

  /// Starts an exchange. Only the answer to the latest one is taken.
  static void Auth(int64_t uid);

  /// Stores and announces an answer. One that does not parse clears the stored one; an empty text changes nothing.
  static bool SetAuthJson(std::string_view json);

  static AnswerSignal<const raxen::AuthData&>& OnAuth();
  static Signal<>& OnAuthClear();
  static Signal<int64_t>& OnUID();

  static std::optional<std::string> URL();
  static bool EnableServerAuth();
};

}  // namespace raxen
