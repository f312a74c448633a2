#pragma once

#include <string>

#include "framework/item_types.h"
#include "gamedata/spec/spec_enums.h"

namespace raxen {

/// Display names shared by the screens.
struct StringValue {
  /// The localized name, or a built-in Korean one when that is blank. Logs an error for a value that is no stat.
  static std::string GetStatName(Enum_StatType stat);

  /// Always empty: grades are shown by their letters and colours.
  static std::string GetGradeName(Enum_ItemGrade grade);
};

}  // namespace raxen
