#pragma once

#include <limits>

namespace raxen {

/// Says that an opaque overlay fills the screen, so that the overlays under it need not be painted. Lives in PerRun.
struct ScreenCover {
  /// The sort order of the covering overlay.
  int order = std::numeric_limits<int>::min();
};

}  // namespace raxen
