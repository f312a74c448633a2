/*
 * Keeps the launch count and the stage drops as one JSON value in a record file, and picks the map
 * in which a kind of equipment is counted.
 */
#include "online/analytics/log_data_cache.h"

#include <nlohmann/json.hpp>

#include "engine/storage/record_file.h"

namespace raxen {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LogDataCache, CachedDropWeapons, CachedDropRings, CachedDropGantlets,
                                   CachedDropAmulets, CachedDropCurrency, SessionCount)

LogDataCache LogDataCache::Load() {
  // Only JSON errors give a new record, whose SessionCount of -1 becomes 0 at launch; other
  // exceptions reach the caller.
  try {
    return RecordFile(LOGDATACACHEFILE).ReadJson(LOGDATACACHEKEY).get<LogDataCache>();
  } catch (const nlohmann::json::exception&) {
    return {};
  }
}

void LogDataCache::Save() const { RecordFile(LOGDATACACHEFILE).WriteJson(LOGDATACACHEKEY, *this); }

std::map<int, int>& LogDataCache::DropsOf(Enum_EquipmentType type) {
  switch (type) {
    case Enum_EquipmentType::Ring:
      return CachedDropRings;
    case Enum_EquipmentType::Amulet:
      return CachedDropAmulets;
    case Enum_EquipmentType::Gauntlet:
      return CachedDropGantlets;
    default:
      return CachedDropWeapons;
  }
}

}  // namespace raxen
