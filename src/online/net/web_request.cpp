/*
 * Builds JSON posts and sends them for the auth-token client, suspending the routine until the
 * exchange is over.
 */
#include "online/net/web_request.h"

namespace raxen {

HttpRequest MakeJsonPost(std::string url, std::string json, const HttpHeaders& customHeader) {
  HttpRequest request{.url = std::move(url), .body = json.empty() ? "{}" : std::move(json)};
  request.headers.emplace_back("Content-Type", "application/json");
  for (const auto& [name, value] : customHeader) {
    // Skipping the caller's "Content-Type" keeps the one set above from being doubled.
    if (!name.empty() && !value.empty() && name != "Content-Type") request.headers.emplace_back(name, value);
  }
  return request;
}

namespace Harbinox::Network {

Task<ResponsePost> FeaturePost::Post(std::string url, std::string json, HttpHeaders customHeader) {
  const auto operation = Http::Send(MakeJsonPost(std::move(url), std::move(json), customHeader));
  WebRequestAwaiter sending = ExtensionMethods::GetAwaiter(operation);
  co_await sending;
  HttpResponse& answer = operation->Response();
  // Braced initialisers run from left to right, so the outcome and status are read before the body
  // is moved out of the operation.
  co_return ResponsePost{{WebRequestExtension::IsSuccess(answer), answer.status}, std::move(answer.body)};
}

}  // namespace Harbinox::Network
}  // namespace raxen
