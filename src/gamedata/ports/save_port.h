#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/port.h"

namespace raxen {

/// One part in a save request.
struct NetPlayerSaveData {
  std::string category;  ///< The part's storage key.
  std::string data;      ///< Its JSON text.
};

/// When the server saved one part, in unix seconds.
struct PlayerDataTimeStamp {
  std::string category;
  double timestamp = 0;
};

/// The server's answer to a save.
struct PlayerSaveResponse {
  std::int64_t serverTimestamp = 0;
  std::vector<PlayerDataTimeStamp> userData;
};

/// The way of a save to the game server. This base has no server, so every save fails.
class SavePort {
 public:
  virtual ~SavePort() = default;

  /// Sends the parts in one request, more than once if `isRetry`. Gives nothing when that failed.
  virtual Task<std::optional<PlayerSaveResponse>> Save(std::vector<NetPlayerSaveData> /*datas*/, bool /*isRetry*/) {
    co_return std::nullopt;
  }
};

}  // namespace raxen
