/*
 * Runs HTTP exchanges through one libcurl multi handle, driven from the thread that calls it. Send
 * turns a request into a configured easy handle and lists it; Advance lets curl work and passes
 * finished handles to End, which fills in the response and releases the easy handle. A null easy
 * handle therefore marks an exchange that has ended but is not yet reported. Poll, at the start of
 * a frame, takes those off the list, marks them done and calls their callbacks.
 */
#include "engine/http/http.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/engine.h"

namespace raxen {
namespace {

constexpr long kConnectionsPerHost = 4;
constexpr long kConnectSeconds = 30;
constexpr long kSilenceSeconds = 60;
constexpr long kMaxRedirects = 5;
constexpr long kReceiveBufferBytes = 256 * 1024;
constexpr double kPauseSeconds = 0.25;
constexpr double kQuitSeconds = 0.05;  // A pause has come just before.

/// A server that hangs must not collect requests without end.
constexpr ptrdiff_t kMaxPendingPerHost = 512;

template <auto Release>
struct Releaser {
  void operator()(auto* resource) const { Release(resource); }
};

template <typename T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

// A failed lookup leaves the pointer null and gives an empty string. CURLU_DEFAULT_PORT fills in
// the scheme's port when the address names none, so an https address without one gives 443.
std::string UrlPart(CURLU* url, CURLUPart part) {
  char* text = nullptr;
  curl_url_get(url, part, &text, CURLU_DEFAULT_PORT);
  const Owned<char, curl_free> owner(text);
  return text ? text : "";
}

/// "host:port" of a well-formed http or https address.
std::string HostOf(const std::string& address) {
  const Owned<CURLU, curl_url_cleanup> url(curl_url());
  const bool parsed = curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) == CURLUE_OK;
  const std::string scheme = UrlPart(url.get(), CURLUPART_SCHEME);
  if (!parsed || (scheme != "http" && scheme != "https")) {
    throw std::invalid_argument(fmt::format("\"{}\" is not an http or https address", address));
  }
  return UrlPart(url.get(), CURLUPART_HOST) + ":" + UrlPart(url.get(), CURLUPART_PORT);
}

// curl passes an element size of 1, so `count` is the number of bytes. Returning less than that
// makes curl abort the transfer with CURLE_WRITE_ERROR, which End reports as an answer that is too
// large.
size_t AppendToBody(char* bytes, size_t, size_t count, void* target) {
  auto& body = *static_cast<std::string*>(target);
  if (body.size() + count > Http::kMaxAnswerBytes) return 0;
  body.append(bytes, count);
  return count;
}

}  // namespace

/// The run's exchanges, in the order in which they were sent.
class HttpClient {
 public:
  HttpClient() {
    Engine::On(FramePhase::Begin).Add([this] { Poll(); });
    // No frame follows a pause or a quit, and the save that they have just started should still go out.
    Engine::OnPause().Add([this](bool isPaused) {
      if (isPaused) Finish(std::max(kPauseSeconds, lockstepSeconds));
    });
    Engine::OnQuit().Add([this] { Finish(std::max(kQuitSeconds, lockstepSeconds)); });
  }
  ~HttpClient() { Close(); }

  std::shared_ptr<HttpOperation> Send(const HttpRequest& request) {
    ++sent;
    Transfer transfer{.host = HostOf(request.url)};
    Configure(transfer, request, SocketFor(request.url));
    if (!_multi) {
      _multi.reset(curl_multi_init());
      curl_multi_setopt(_multi.get(), CURLMOPT_MAX_HOST_CONNECTIONS, kConnectionsPerHost);
    }

    // Entries count until Poll removes them. A refused request is not thrown back at the caller:
    // without its easy handle it looks like an ended exchange, so the next Poll completes it with
    // this error and calls its callback.
    if (std::ranges::count(_transfers, transfer.host, &Transfer::host) >= kMaxPendingPerHost ||
        curl_multi_add_handle(_multi.get(), transfer.easy.get()) != CURLM_OK) {
      transfer.easy.reset();
      transfer.operation->_response.error = "too many requests are waiting";
    }
    return _transfers.emplace_back(std::move(transfer)).operation;
  }

  void Poll() {
    if (_transfers.empty()) return;
    Finish(lockstepSeconds);

    // A callback may send again, so the list is put in order before any is called.
    std::vector<std::shared_ptr<HttpOperation>> ended;
    std::erase_if(_transfers, [&](const Transfer& transfer) {
      if (!transfer.easy) ended.push_back(transfer.operation);
      return !transfer.easy;
    });
    for (const auto& operation : ended) {
      operation->_isDone = true;
      // The callback is moved out first, so the operation no longer owns it. A callback that
      // captures its own operation would otherwise keep both alive.
      if (const auto callback = std::exchange(operation->_onCompleted, nullptr)) Guarded(callback);
    }
  }

  // Advance comes before the look at the clock, so even 0 seconds gives curl one pass. Each wait
  // lasts at most 10 milliseconds, which is also about how far waiting can overrun the deadline.
  // Responses are filled in here, but only Poll marks operations done and calls callbacks.
  bool Finish(double seconds) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    while (Advance()) {
      if (Clock::now() >= deadline) return false;
      curl_multi_poll(_multi.get(), nullptr, 0, 10, nullptr);
    }
    return true;
  }

  // Easy handles leave the multi handle before either is freed, as curl requires. A later Send
  // creates a new multi handle.
  void Close() {
    for (Transfer& transfer : _transfers) {
      if (!transfer.easy) continue;
      curl_easy_setopt(transfer.easy.get(), CURLOPT_QUICK_EXIT, 1L);  // Or a name lookup that hangs is waited for.
      curl_multi_remove_handle(_multi.get(), transfer.easy.get());
    }
    _transfers.clear();
    _multi.reset();
  }

  double lockstepSeconds = 0;
  int64_t sent = 0;
  std::vector<std::pair<std::string, std::string>> sockets;  ///< Address bases and the sockets that reach them.

 private:
  // curl holds raw pointers to the response body and the header list. Both live on the heap, so a
  // Transfer may move within the vector; `easy` comes last so that it is destroyed before the
  // headers that it uses.
  struct Transfer {
    std::string host;
    std::shared_ptr<HttpOperation> operation = std::make_shared<HttpOperation>();
    Owned<curl_slist, curl_slist_free_all> headers = {};
    Owned<CURL, curl_easy_cleanup> easy{curl_easy_init()};  // Released when the exchange ends.
  };

  /// The socket through which `url` is reached: that of the longest base that holds it, if one does.
  const std::string* SocketFor(std::string_view url) const {
    const std::pair<std::string, std::string>* found = nullptr;
    for (const auto& entry : sockets) {
      const std::string& base = entry.first;
      // The base must end where a part of the address ends: one ending in /abc holds /abc,
      // /abc/version and /abc?x=1, but not /abcd.
      const bool holds =
          url.starts_with(base) &&
          (url.size() == base.size() || std::string_view("/?#").find(url[base.size()]) != std::string_view::npos);
      if (holds && (!found || base.size() > found->first.size())) found = &entry;
    }
    return found ? &found->second : nullptr;
  }

  static void Configure(Transfer& transfer, const HttpRequest& request, const std::string* socket) {
    const auto addHeader = [&](const std::string& line) {
      if (line.find_first_of("\r\n") != std::string::npos) throw std::invalid_argument("a header holds a line break");
      // release() gives up the old head before reset() takes the new one; otherwise reset() would
      // free the list that has just been extended.
      transfer.headers.reset(curl_slist_append(transfer.headers.release(), line.c_str()));
    };
    for (const auto& [name, value] : request.headers) addHeader(name + ": " + value);
    if (!request.expectContinue) addHeader("Expect:");

    const auto set = [&](CURLoption option, auto value) { curl_easy_setopt(transfer.easy.get(), option, value); };
    set(CURLOPT_URL, request.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_HTTPHEADER, transfer.headers.get());
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_TIMEOUT, static_cast<long>(std::max(request.timeoutSeconds, 0)));
    set(CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    set(CURLOPT_WRITEFUNCTION, &AppendToBody);
    set(CURLOPT_WRITEDATA, &transfer.operation->_response.body);
    if (request.timeoutSeconds <= 0) {
      set(CURLOPT_LOW_SPEED_LIMIT, 1L);
      set(CURLOPT_LOW_SPEED_TIME, kSilenceSeconds);
    }
    // A proxy named in the environment could not reach this machine's loopback, nor a socket of this machine.
    if (transfer.host.starts_with("127.0.0.1:") || transfer.host.starts_with("localhost:") || socket)
      set(CURLOPT_PROXY, "");
    if (socket) set(CURLOPT_UNIX_SOCKET_PATH, socket->c_str());

    // The size goes first, because CURLOPT_COPYPOSTFIELDS copies that many bytes; without it curl
    // would stop at the first zero byte.
    if (request.body) {
      set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
      set(CURLOPT_COPYPOSTFIELDS, request.body->data());
    } else {
      // Only downloads follow redirects: a post's body carries tokens. None may step down from https.
      set(CURLOPT_FOLLOWLOCATION, 1L);
      set(CURLOPT_MAXREDIRS, kMaxRedirects);
      set(CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("http:") ? "http,https" : "https");
      set(CURLOPT_BUFFERSIZE, kReceiveBufferBytes);
    }
  }

  /// Does what can be done without waiting; returns whether any exchange is still under way.
  bool Advance() {
    if (!_multi) return false;
    int count = 0;
    curl_multi_perform(_multi.get(), &count);
    // A message dies with the removal of its handle, so End gets the result by value.
    while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &count)) {
      const auto transfer =
          std::ranges::find(_transfers, message->easy_handle, [](Transfer& t) { return t.easy.get(); });
      if (message->msg == CURLMSG_DONE && transfer != _transfers.end()) End(*transfer, message->data.result);
    }
    return std::ranges::any_of(_transfers, [](const Transfer& transfer) { return transfer.easy != nullptr; });
  }

  void End(Transfer& transfer, CURLcode result) {
    long status = 0;
    curl_easy_getinfo(transfer.easy.get(), CURLINFO_RESPONSE_CODE, &status);
    HttpResponse& response = transfer.operation->_response;
    response.status = status;
    // curl counts a 404 as a completed transfer, so the status is checked too; the body of such an
    // answer is kept.
    response.succeeded = result == CURLE_OK && status < 400;
    if (result == CURLE_WRITE_ERROR) {
      response.error = "the answer is too large";
    } else if (result != CURLE_OK) {
      response.error = curl_easy_strerror(result);
    } else if (!response.succeeded) {
      response.error = fmt::format("HTTP status {}", status);
    }
    curl_multi_remove_handle(_multi.get(), transfer.easy.get());
    transfer.easy.reset();
  }

  Owned<CURLM, curl_multi_cleanup> _multi;
  std::vector<Transfer> _transfers;
};

std::shared_ptr<HttpOperation> Http::Send(const HttpRequest& request) { return PerRun<HttpClient>().Send(request); }

bool Http::Finish(double seconds) { return PerRun<HttpClient>().Finish(seconds); }

int64_t Http::SentCount() { return PerRun<HttpClient>().sent; }

void Http::SetLockstep(double seconds) { PerRun<HttpClient>().lockstepSeconds = seconds; }

// Trailing slashes go, because SocketFor looks for the separator right after the base. Naming a
// base again replaces its socket.
void Http::ReachThroughSocket(std::string base, std::string socketPath) {
  while (base.ends_with('/')) base.pop_back();
  auto& sockets = PerRun<HttpClient>().sockets;
  std::erase_if(sockets, [&](const auto& entry) { return entry.first == base; });
  sockets.emplace_back(std::move(base), std::move(socketPath));
}

void Http::Close() { PerRun<HttpClient>().Close(); }

}  // namespace raxen
