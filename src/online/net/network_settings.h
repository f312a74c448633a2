#pragma once

#include <optional>
#include <string>

namespace raxen {

/// The settings file "EFNetwork". Requests always go to the production addresses.
struct NetworkSettings {
  /// Nothing when the file is missing or malformed, which is logged.
  static std::optional<NetworkSettings> GetFromResources();

  bool IsValid() const { return !devServerURL.empty() && !productionServerURL.empty() && timeOut > 0; }

  const std::string& DevCdnURL() const { return devCdnURL; }
  const std::string& ProductionCdnURL() const { return productionCdnURL; }
  const std::string& DevServerURL() const { return devServerURL; }
  const std::string& ProductionServerURL() const { return productionServerURL; }
  int TimeOut() const { return timeOut; }

  std::string devCdnURL;
  std::string productionCdnURL;
  std::string devServerURL;
  std::string productionServerURL;
  int timeOut = 30;  ///< Seconds, for every post.
};

}  // namespace raxen
