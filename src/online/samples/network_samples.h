#pragma once

#include <string>

#include "engine/http/http.h"
#include "engine/scene/component.h"

namespace raxen {

struct EFLoginData;
struct EFVersionData;

namespace samples {

/// Shows how a scene uses the network clients: version check, guest login, and the user id to the auth-token client.
class NetworkTestMain final : public Component {
 public:
  /// What a request to the game server would carry.
  const HttpHeaders& Headers() const { return _dicHeader; }

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  Task<> TryLogin();
  void OnVersion(const EFVersionData& versionData);
  void OnLogin(bool isSuccess, const EFLoginData* loginData);

  HttpHeaders _dicHeader;
  bool _isCompleteVersion = false;
  bool _isVersionCancelled = false;
  bool _isCompleteLogin = false;
  bool _isLoginCancelled = false;
};

/// The shape of a request's body.
class Request {
 public:
  const std::string& SubUrl() const { return _subUrl; }

  std::string v;
  std::string d;
  std::string p;

 protected:
  explicit Request(std::string subUrl);

 private:
  std::string _subUrl;
};

struct ReqTest final : Request {
  ReqTest() : Request("") {}

  std::string data;
};

struct ResTest {
  std::string Text;
};

}  // namespace samples
}  // namespace raxen
