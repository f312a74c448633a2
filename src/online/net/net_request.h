#pragma once

#include <algorithm>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>

#include "engine/async/task.h"
#include "engine/http/http.h"
#include "framework/inhouse/enum_utils.h"

namespace raxen {

struct Response {
  static constexpr int64_t kOffline = 999;

  bool IsSuccess = false;
  int64_t ResponseCode = 0;  ///< The HTTP status; 0 when no answer came, `kOffline` when nothing was sent.
};

struct ResponsePost : Response {
  std::string ToString() const;

  std::string Text;  ///< Empty on failure.
};

struct ResponseGet : Response {
  std::string Text() const { return Data.value_or(""); }
  std::string ToString() const;

  std::optional<std::string> Data;
};

/// An answer whose members are read from the body. `Parse` gives nothing for a body that does not fit.
template <class T>
concept TypedResponse = std::derived_from<T, Response> && requires(std::string_view body) {
  { T::Parse(body) } -> std::same_as<std::optional<T>>;
};

class NetUtils {
 public:
  /// Joins the game or content server's address and a path with exactly one "/".
  static std::string ToFullUrl(std::string_view subUrl, bool isCdnServer);

  static bool IsSuccess(const HttpResponse& response) { return response.succeeded; }
  static bool ToNewUser(int number) { return number == 1; }
  static bool ToBanned(int number) { return number == 1; }

  /// The value 0 for a number that the enumeration does not define.
  template <class TEnum>
  static TEnum IntToEnum(int number) {
    const auto values = EnumUtils::GetValues<TEnum>();
    return std::ranges::count(values, static_cast<TEnum>(number)) > 0 ? static_cast<TEnum>(number) : TEnum{};
  }
};

/// The two workers take whole addresses, and let no error escape.
class TaskGet {
 public:
  static Task<ResponseGet> Get(std::string url);
};

class TaskPost {
 public:
  static Task<ResponsePost> Post(std::string url, std::string json, HttpHeaders customHeader);

  template <TypedResponse T>
  static Task<std::optional<T>> Post(std::string url, std::string json, HttpHeaders customHeader) {
    const ResponsePost response = co_await Post(std::move(url), std::move(json), std::move(customHeader));
    if (!response.IsSuccess) co_return std::nullopt;
    std::optional<T> typed = T::Parse(response.Text);
    if (typed) static_cast<Response&>(*typed) = response;
    co_return typed;
  }
};

/// The transport to the game server and the content server. While the device is offline it answers at once and sends
/// nothing. It never retries: that is for its clients.
class NetRequest {
 public:
  /// Reads the settings; before this no request has anywhere to go.
  static void RuntimeInit();

  static const std::string& ServerURL();
  static const std::string& CdnServer();
  static int TimeOut();

  static bool IsInternetReachability();

  static Task<ResponseGet> Get(std::string subUrl, bool isCdnServer);
  static Task<ResponsePost> Post(std::string subUrl, std::string json, HttpHeaders customHeader);

  template <TypedResponse T>
  static Task<std::optional<T>> Post(std::string subUrl, std::string json, HttpHeaders customHeader) {
    if (!IsInternetReachability()) co_return std::nullopt;
    co_return co_await TaskPost::Post<T>(NetUtils::ToFullUrl(subUrl, false), std::move(json), std::move(customHeader));
  }

  static void PostForget(std::string subUrl, std::string json, HttpHeaders customHeader);

  /// Why the latest request failed, in words for the log; empty when it did not.
  static const std::string& LastFailure();
};

}  // namespace raxen
