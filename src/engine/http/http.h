#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace raxen {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  std::string url;
  std::optional<std::string> body = {};  ///< With a body the request is a POST, without one a GET.
  HttpHeaders headers = {};
  int timeoutSeconds = 0;      ///< For the whole exchange. With 0 only a connection that falls silent is given up.
  bool expectContinue = true;  ///< Whether a large body may wait for the server's "100 Continue".
};

struct HttpResponse {
  bool succeeded = false;  ///< The whole answer arrived, and its status is below 400.
  int64_t status = 0;      ///< 0 when no answer came.
  std::string body;
  std::string error;  ///< What went wrong, in words that are safe to log.
};

/// One exchange, from its sending to its answer. It runs on whether or not anybody keeps hold of it.
class HttpOperation {
 public:
  bool IsDone() const { return _isDone; }

  /// Meaningful once the exchange is done.
  HttpResponse& Response() { return _response; }

  /// Called at the start of the frame after the exchange ends.
  void OnCompleted(std::function<void()> callback) { _onCompleted = std::move(callback); }

 private:
  friend class HttpClient;

  bool _isDone = false;
  HttpResponse _response;
  std::function<void()> _onCompleted;
};

/// The HTTP and HTTPS client. No frame waits for it, and certificates are verified. At the start of every frame the
/// exchanges move on, and those that have ended complete in the order in which they were sent. A pause or a quit gives
/// the exchanges under way a fraction of a second to end.
class Http {
 public:
  static constexpr size_t kMaxAnswerBytes = 32 * 1024 * 1024;

  /// Throws `std::invalid_argument` for an address that is not http or https, and for a header with a line break.
  static std::shared_ptr<HttpOperation> Send(const HttpRequest& request);

  /// Blocks until every exchange has ended, for at most `seconds` of the machine's time, and says whether they have.
  /// The next frame completes them.
  static bool Finish(double seconds);

  /// How many exchanges have been sent in this run.
  static int64_t SentCount();

  /// Makes every frame wait first for the requests of the frame before, for at most `seconds`, so that a run on a
  /// virtual clock does not depend on how fast the servers are.
  static void SetLockstep(double seconds);

  /// Sends every exchange whose address lies under `base` (as "http://localhost/abc" holds
  /// "http://localhost/abc/version") through the Unix-domain socket at `socketPath`, and never through the network or a
  /// proxy. It holds for the rest of the run.
  static void ReachThroughSocket(std::string base, std::string socketPath);

  /// Drops every exchange and connection. Operations under way never complete.
  static void Close();
};

}  // namespace raxen
