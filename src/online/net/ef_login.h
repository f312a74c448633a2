#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "online/net/answer_signal.h"

namespace raxen {

/// The game server's answer to a login.
struct EFLoginData {
  /// Everything but the token.
  std::string ToString() const;

  int UID = 0;
  std::string NickName;
  bool IsNewUser = false;
  bool IsBanned = false;
  int64_t ServerUnixTime = 0;
  int64_t CreatedUnixTime = 0;
  std::string JWT;
  int64_t LastSaveTime = 0;
};

class LoginConvert {
 public:
  static std::string CreateLoginParamJson(std::string_view platform, std::string_view authID);
  static std::optional<EFLoginData> CreateLoginData(std::string_view jsonData);
};

/// The login, and its last answer.
class EFLogin {
 public:
  static constexpr const char* SubURL = "auth/login";

  /// Starts the login. It always ends in `OnLogin`: with false when every try failed or the answer does not parse.
  static void Login(std::string_view authID, std::string_view platform, bool isRetry);

  /// Whether the login succeeded, and if so its answer.
  static AnswerSignal<bool, const EFLoginData*>& OnLogin();
  static const std::optional<EFLoginData>& LoginData();

  /// Stores and announces an answer. One that does not parse clears the stored one; an empty text changes nothing.
  static bool SetLoginJson(std::string_view responseText);
};

}  // namespace raxen
