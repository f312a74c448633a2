/*
 * Repeats a post to the game server until one try succeeds. With isRetry, ten failures cost at
 * least 50 seconds of waiting before the caller gets nothing.
 */
#include "online/net/retry.h"

#include "engine/async/waits.h"
#include "online/net/net_request.h"

namespace raxen {

Task<std::optional<std::string>> PostWithRetry(std::string subUrl, std::string json, bool isRetry) {
  const HttpHeaders noHeaders;
  for (int left = TryCount(isRetry); left > 0; --left) {
    // Passes copies, since the next try needs both strings again.
    ResponsePost response = co_await NetRequest::Post(subUrl, json, noHeaders);
    if (response.IsSuccess) co_return std::move(response.Text);
    co_await WaitSeconds(kRetryWaitSeconds);
  }
  co_return std::nullopt;
}

}  // namespace raxen
