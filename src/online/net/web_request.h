#pragma once

#include <memory>
#include <string>

#include "engine/async/routine.h"
#include "engine/http/http.h"

namespace raxen {

/// A post of `json` as the raw body, "{}" for an empty one, with those extra headers that have a name and a value.
HttpRequest MakeJsonPost(std::string url, std::string json, const HttpHeaders& customHeader);

/// The transport of the auth-token client. It takes whole addresses, and has no settings, no time-out and no
/// short-cut for a device that is offline.
namespace Harbinox::Network {

struct Response {
  bool Success = false;
  int64_t ResponseCode = 0;
};

struct ResponsePost : Response {
  std::string Text;  ///< Also of a failed answer.
};

/// Makes an exchange of the HTTP client awaitable. A failed exchange raises no error.
class WebRequestAwaiter final : public detail::Wait {
 public:
  explicit WebRequestAwaiter(std::shared_ptr<HttpOperation> operation) : _operation(std::move(operation)) {}

  bool IsCompleted() const { return _operation->IsDone(); }

  /// For a caller that is not a routine. Replaces an earlier continuation.
  void OnCompleted(std::function<void()> continuation) { _operation->OnCompleted(std::move(continuation)); }
  void GetResult() const {}

  bool IsOver() override { return IsCompleted(); }

 private:
  std::shared_ptr<HttpOperation> _operation;
};

struct ExtensionMethods {
  static WebRequestAwaiter GetAwaiter(const std::shared_ptr<HttpOperation>& operation) {
    return WebRequestAwaiter(operation);
  }
};

struct WebRequestExtension {
  static bool IsSuccess(const HttpResponse& response) { return response.succeeded; }
};

struct FeaturePost {
  /// A malformed address throws to the awaiting caller.
  static Task<ResponsePost> Post(std::string url, std::string json, HttpHeaders customHeader);
};

struct WebRequest {
  static Task<ResponsePost> Post(std::string url, std::string json, HttpHeaders customHeader) {
    return FeaturePost::Post(std::move(url), std::move(json), std::move(customHeader));
  }
};

}  // namespace Harbinox::Network
}  // namespace raxen
