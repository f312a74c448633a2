/*
 * Turns save-part flags into text, as readable names and as the keys that the parts are stored
 * under.
 */
#include "gamedata/save/data_type.h"

#include "framework/inhouse/enum_utils.h"

namespace raxen {

std::string ToFlagNames(eDataType set) {
  // NONE, ALL and values with bits outside ALL go straight to the enum lookup, and only the rest
  // are split into parts.
  const bool isCombination = set != eDataType::NONE && set != eDataType::ALL && HasFlag(eDataType::ALL, set);
  if (!isCombination) return EnumUtils::ToEnumString(set);

  std::string names;
  for (eDataType type : kPartTypes) {
    if (!HasFlag(set, type)) continue;
    if (!names.empty()) names += ", ";
    names += EnumUtils::ToEnumString(type);
  }
  return names;
}

std::string ToStorageKey(eDataType type) { return EnumUtils::ToEnumStringToLower(type); }

std::vector<std::string> StorageKeys() {
  std::vector<std::string> keys;
  for (eDataType type : kPartTypes) keys.push_back(ToStorageKey(type));
  return keys;
}

}  // namespace raxen
