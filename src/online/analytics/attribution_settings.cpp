/*
 * Reads the attribution service's tokens and numbers from a settings resource and judges whether
 * they are complete.
 */
#include "online/analytics/attribution_settings.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/platform/resources.h"

namespace raxen {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AttributionSettings, appToken, revenueEventToken, secretId, info1,
                                                info2, info3, info4)

std::optional<AttributionSettings> AttributionSettings::GetFromResources() {
  std::optional<AttributionSettings> settings;
  Resources::ReadSettings(FILE_NAME, [&](const nlohmann::json& file) { settings = file.get<AttributionSettings>(); });
  return settings;
}

bool AttributionSettings::IsValid() const {
  // The smallest of the five numbers decides: one field missing from the JSON keeps its default 0
  // and makes the whole invalid.
  return !appToken.empty() && !revenueEventToken.empty() && std::min({secretId, info1, info2, info3, info4}) > 0;
}

}  // namespace raxen
