/*
 * Reads the auth settings file into an object held in per-run state, so later calls reuse the
 * first result, and picks the server address from it.
 */
#include "online/net/auth_asset.h"

#include <nlohmann/json.hpp>

#include "engine/core/per_run.h"
#include "engine/platform/resources.h"
#include "online/net/server_address.h"

namespace raxen {

const AuthAsset* AuthAsset::GetAsset() {
  struct Loaded {
    AuthAsset asset;
    bool exists = Resources::ReadSettings("HarbinoxAuth", [this](const nlohmann::json& file) {
      // A key that the file lacks keeps the member's default: without `_urlDev` the address stays
      // "local".
      asset._token = file.value("_token", asset._token);
      asset._enableServerAuth = file.value("_enableServerAuth", asset._enableServerAuth);
      asset._urlDev = file.value("_urlDev", asset._urlDev);
      asset._urlProduction = file.value("_urlProduction", asset._urlProduction);
    });
  };
  const Loaded& loaded = PerRun<Loaded>();
  // `exists` is false when the read failed, and callers then get null rather than an object full
  // of defaults.
  return loaded.exists ? &loaded.asset : nullptr;
}

std::string AuthAsset::GetUrl(EnumServer server) const {
  return ServerAddress::Resolve(server == EnumServer::PRODUCTION ? _urlProduction : _urlDev);
}

}  // namespace raxen
