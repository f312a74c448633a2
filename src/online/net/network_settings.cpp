/*
 * Builds the network settings from "EFNetwork", resolving each address while it reads.
 * ServerAddress::SetLocal must therefore run earlier, as a later call does not change settings
 * already read.
 */
#include "online/net/network_settings.h"

#include "engine/platform/resources.h"
#include "online/net/server_address.h"
#include "online/net/wire_json.h"

namespace raxen {

std::optional<NetworkSettings> NetworkSettings::GetFromResources() {
  NetworkSettings settings;
  const bool found = Resources::ReadSettings("EFNetwork", [&](const nlohmann::json& file) {
    // An absent address becomes an empty string, which IsValid looks for in the server addresses.
    const auto address = [&](const char* member) { return ServerAddress::Resolve(file.value(member, "")); };
    settings.devCdnURL = address("devCdnURL");
    settings.productionCdnURL = address("productionCdnURL");
    settings.devServerURL = address("devServerURL");
    settings.productionServerURL = address("productionServerURL");
    // An absent or null member keeps the default of 30; a quoted "45" is read as 45.
    if (const auto* seconds = wire::Find(file, "timeOut")) settings.timeOut = wire::ToInt(*seconds);
  });
  return found ? std::optional(settings) : std::nullopt;
}

}  // namespace raxen
