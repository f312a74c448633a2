#pragma once

#include <cstdint>

#include "engine/core/numeric.h"

namespace raxen {

/// Levels and counts come from saves and tables, so they stop at the ends of int instead of wrapping round.
constexpr void Increase(int& counter, std::int64_t amount) { counter = Saturate<int>(counter + amount); }

}  // namespace raxen
