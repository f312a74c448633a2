#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "framework/item_types.h"

namespace raxen {

/// Colours shared by the screens.
struct ColorValue {
  static constexpr Color ENABLE_TEXT_COLOR{1, 1, 1, 1};
  static constexpr Color DISABLE_TEXT_COLOR{0.875f, 0.25f, 0.21875f, 1};

  /// For a price or a balance: plain while it can be paid, red while it cannot.
  static constexpr Color GetTextColor(bool isEnabled) { return isEnabled ? ENABLE_TEXT_COLOR : DISABLE_TEXT_COLOR; }

  /// Opaque black for a value that is no grade.
  static Color GetColorByGrade(Enum_ItemGrade grade);

  /// Channels in 256ths, so 255 stays just short of full.
  static constexpr Color GetColor(float R, float G, float B) { return {R / 256, G / 256, B / 256, 1}; }

  /// Reads #RGB, #RGBA, #RRGGBB or #RRGGBBAA. Anything else gives transparent black.
  static Color GetColor(std::string_view hex);
};

}  // namespace raxen
