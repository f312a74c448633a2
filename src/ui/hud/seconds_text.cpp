/*
 * Rounds to whole tenths, so 3.14 seconds gives 31 and shows as 3.1.
 */
#include "ui/hud/seconds_text.h"

#include <algorithm>
#include <cmath>

#include "engine/widgets/text.h"
#include "framework/format.h"

namespace raxen {

void SecondsText::Show(Text& text, float seconds) {
  const float tenths = std::round(std::max(0.0f, seconds) * 10);
  if (tenths == _shownTenths) return;
  _shownTenths = tenths;
  text.SetText(Format(_pattern, tenths / 10));
}

void SecondsText::Clear(Text& text) {
  // No clamped time equals this, so the next Show writes again.
  _shownTenths = kNothing;
  text.SetText("");
}

}  // namespace raxen
