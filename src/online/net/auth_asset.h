#pragma once

#include <string>

namespace raxen {

enum class EnumServer { DEV, PRODUCTION };

/// The settings file "HarbinoxAuth": the game's app token and the addresses of the auth-token servers.
class AuthAsset {
 public:
  /// Read once in a run. Null when the file is missing or malformed, which is logged.
  static const AuthAsset* GetAsset();

  const std::string& Token() const { return _token; }
  bool EnableServerAuth() const { return _enableServerAuth; }
  std::string GetUrl(EnumServer server) const;
  bool IsValid() const { return !_token.empty() && !_urlDev.empty() && !_urlProduction.empty(); }

 private:
  std::string _token;
  bool _enableServerAuth = true;
  std::string _urlDev = "local";
  std::string _urlProduction = "local";
};

}  // namespace raxen
