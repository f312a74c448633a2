#pragma once

#include <array>
#include <string>
#include <vector>

namespace raxen {

/// A set of save parts, one flag each.
enum class eDataType : int {
  NONE = 0,
  GOLDGROWTH = 1,
  STATGROWTH = 2,
  USER = 4,
  PROMOTION = 8,
  EQUIPMENT = 16,
  RUNEGROWTH = 32,
  COSTUME = 64,
  CURRENCY = 128,
  SKILL = 256,
  GUIDE = 512,
  STAGE = 1024,
  GACHA = 2048,
  DUNGEON = 4096,
  QUEST = 8192,
  ALL = 16383,
};

constexpr eDataType operator|(eDataType a, eDataType b) {
  return static_cast<eDataType>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr eDataType& operator|=(eDataType& set, eDataType more) { return set = set | more; }

constexpr bool HasFlag(eDataType set, eDataType flags) { return (set | flags) == set; }

/// The flags of the fourteen parts, in the order in which they are loaded and saved.
inline constexpr std::array<eDataType, 14> kPartTypes = {
    eDataType::GOLDGROWTH, eDataType::STATGROWTH, eDataType::USER,     eDataType::PROMOTION, eDataType::EQUIPMENT,
    eDataType::RUNEGROWTH, eDataType::COSTUME,    eDataType::CURRENCY, eDataType::SKILL,     eDataType::GUIDE,
    eDataType::STAGE,      eDataType::GACHA,      eDataType::DUNGEON,  eDataType::QUEST,
};

/// The name of a flag ("USER", "ALL"), or the names of the flags in a set ("USER, SKILL").
std::string ToFlagNames(eDataType set);

/// A flag's name in lower case: the part's storage key, and its category on the server.
std::string ToStorageKey(eDataType type);

/// The storage keys of the fourteen parts, in order.
std::vector<std::string> StorageKeys();

}  // namespace raxen
