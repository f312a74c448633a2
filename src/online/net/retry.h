#pragma once

#include <optional>
#include <string>

#include "engine/async/task.h"

namespace raxen {

/// Every client tries alike, and waits after each failed try, the last one included.
inline constexpr double kRetryWaitSeconds = 5;

constexpr int TryCount(bool isRetry) { return isRetry ? 10 : 1; }

/// The body of the game server's first successful answer to a post; nothing when every try failed.
Task<std::optional<std::string>> PostWithRetry(std::string subUrl, std::string json, bool isRetry);

}  // namespace raxen
