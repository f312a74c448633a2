#pragma once

#include <map>

#include "framework/item_types.h"

namespace raxen {

/// The count of launches, and the stage drops since the last daily summary.
struct LogDataCache {
  static constexpr const char* LOGDATACACHEFILE = "LOGDATACACHE";
  static constexpr const char* LOGDATACACHEKEY = "LOGDATACACHE";

  /// The stored record; a new one when it is absent or unreadable.
  static LogDataCache Load();
  void Save() const;

  /// Pieces dropped, by item id.
  std::map<int, int>& DropsOf(Enum_EquipmentType type);

  /// Forgets the drops, and keeps the count of launches.
  void ClearCache() { *this = {.SessionCount = SessionCount}; }

  std::map<int, int> CachedDropWeapons;
  std::map<int, int> CachedDropRings;
  std::map<int, int> CachedDropGantlets;
  std::map<int, int> CachedDropAmulets;
  std::map<Enum_CurrencyType, double> CachedDropCurrency;
  int SessionCount = -1;  ///< The first launch counts 0.
};

}  // namespace raxen
