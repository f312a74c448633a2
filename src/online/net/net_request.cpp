/*
 * Sends gets and posts to the game and content servers and reports every outcome as a value.
 * NetRequest refuses while the device is offline, joins the address and hands over to TaskGet or
 * TaskPost, which both go through Exchange. The settings and the text of the last failure are
 * shared state kept per run. RuntimeInit must come first: until then the server addresses are
 * empty.
 */
#include "online/net/net_request.h"

#include "engine/async/waits.h"
#include "engine/core/per_run.h"
#include "engine/platform/device.h"
#include "framework/format.h"
#include "framework/inhouse/ef_debug.h"
#include "online/net/network_settings.h"
#include "online/net/web_request.h"

namespace raxen {
namespace {

struct TransportState {
  NetworkSettings networkSettings;
  std::string lastFailure;
};

TransportState& State() { return PerRun<TransportState>(); }

std::string Describe(const Response& response, std::string_view text) {
  return Format("IsSuccess : {0}, ResponseCode : {1}, Text : {2}", response.IsSuccess, response.ResponseCode, text);
}

// Records the reason before answering, so LastFailure explains a response with code 999.
Response Offline() {
  State().lastFailure = "the device is offline";
  return {.IsSuccess = false, .ResponseCode = Response::kOffline};
}

// Turns a thrown error into text in the response, so callers test the outcome and need no handler.
// The operation stays in the coroutine's frame, which keeps it alive while the wait polls it.
Task<HttpResponse> Exchange(HttpRequest request) {
  HttpResponse response;
  try {
    const auto operation = Http::Send(request);
    co_await WaitUntil([&] { return operation->IsDone(); });
    response = std::move(operation->Response());
  } catch (const std::exception& error) {
    response.error = error.what();
  }
  // Written after each exchange, so a clean one replaces an older failure. When requests overlap,
  // the last to finish decides the text.
  State().lastFailure = response.error;
  co_return response;
}

// Keeps the post alive until it is done and drops its result, giving StartTask a task without a
// value.
Task<> Forget(Task<ResponsePost> post) { co_await post; }

}  // namespace

std::string ResponsePost::ToString() const { return Describe(*this, Text); }

// Text() returns a temporary, which lives until the call ends, so the view passed on stays valid.
std::string ResponseGet::ToString() const { return Describe(*this, Text()); }

// Slashes are cut from both sides before one is put back: "base//" and "/data/x" give
// "base/data/x". Only views are trimmed, so the stored settings do not change.
std::string NetUtils::ToFullUrl(std::string_view subUrl, bool isCdnServer) {
  std::string_view base = isCdnServer ? NetRequest::CdnServer() : NetRequest::ServerURL();
  while (base.ends_with('/')) base.remove_suffix(1);
  while (subUrl.starts_with('/')) subUrl.remove_prefix(1);
  return Format("{0}/{1}", base, subUrl);
}

Task<ResponseGet> TaskGet::Get(std::string url) {
  HttpRequest request{.url = std::move(url)};
  HttpResponse answer = co_await Exchange(std::move(request));
  ResponseGet response{{NetUtils::IsSuccess(answer), answer.status}};
  // The status is kept for a failure too, but its body is dropped, so Data stays unset and Text()
  // gives "".
  if (response.IsSuccess) response.Data = std::move(answer.body);
  co_return response;
}

Task<ResponsePost> TaskPost::Post(std::string url, std::string json, HttpHeaders customHeader) {
  HttpRequest request = MakeJsonPost(std::move(url), std::move(json), customHeader);
  request.expectContinue = false;
  // Posts take their time-out from the settings; Get above leaves the request's default.
  request.timeoutSeconds = NetRequest::TimeOut();
  HttpResponse answer = co_await Exchange(std::move(request));
  ResponsePost response{{NetUtils::IsSuccess(answer), answer.status}};
  if (response.IsSuccess) response.Text = std::move(answer.body);
  co_return response;
}

void NetRequest::RuntimeInit() {
  const std::optional<NetworkSettings> settings = NetworkSettings::GetFromResources();
  EFDebug::Assert(settings && settings->IsValid());
  // Without a settings file the defaults apply: empty addresses and 30 seconds.
  State().networkSettings = settings.value_or(NetworkSettings());
}

const std::string& NetRequest::ServerURL() { return State().networkSettings.ProductionServerURL(); }

const std::string& NetRequest::CdnServer() { return State().networkSettings.ProductionCdnURL(); }

int NetRequest::TimeOut() { return State().networkSettings.TimeOut(); }

bool NetRequest::IsInternetReachability() { return Device::IsNetworkReachable(); }

Task<ResponseGet> NetRequest::Get(std::string subUrl, bool isCdnServer) {
  if (!IsInternetReachability()) co_return ResponseGet{Offline()};
  co_return co_await TaskGet::Get(NetUtils::ToFullUrl(subUrl, isCdnServer));
}

Task<ResponsePost> NetRequest::Post(std::string subUrl, std::string json, HttpHeaders customHeader) {
  if (!IsInternetReachability()) co_return ResponsePost{Offline()};
  co_return co_await TaskPost::Post(NetUtils::ToFullUrl(subUrl, false), std::move(json), std::move(customHeader));
}

// The strings are taken by value and moved into the task, so the caller's own may go at once. The
// caller learns nothing of the outcome.
void NetRequest::PostForget(std::string subUrl, std::string json, HttpHeaders customHeader) {
  StartTask(Forget(Post(std::move(subUrl), std::move(json), std::move(customHeader))));
}

const std::string& NetRequest::LastFailure() { return State().lastFailure; }

}  // namespace raxen
