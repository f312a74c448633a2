/*
 * Picks colours by item grade or from a hex text, with a fixed fallback for input that fits
 * neither.
 */
#include "gamedata/spec/color_value.h"

#include "engine/core/numeric.h"
#include "framework/string_extension.h"

namespace raxen {

Color ColorValue::GetColorByGrade(Enum_ItemGrade grade) {
  // Indexed by the grade's number, so the order has to follow Enum_ItemGrade.
  static constexpr uint32_t kColors[] = {0xCBCBCB, 0x39FF00, 0x005EFF, 0xAF00FF, 0xFFD300, 0xFF6600, 0xFF0005};
  const int index = static_cast<int>(grade);
  return Color::Rgb(HasIndex(kColors, index) ? kColors[index] : 0);
}

Color ColorValue::GetColor(std::string_view hex) {
  // The lengths are the '#' plus 3, 4, 6 or 8 digits. Testing them first also keeps `hex[0]` from
  // being read in an empty text.
  const bool hasKnownLength = hex.size() == 4 || hex.size() == 5 || hex.size() == 7 || hex.size() == 9;
  const bool parses = hasKnownLength && hex[0] == '#' && hex.find_first_not_of("0123456789abcdefABCDEF", 1) == hex.npos;
  return parses ? EFG::String::StringExtension::HexToColor(hex) : Color{0, 0, 0, 0};
}

}  // namespace raxen
