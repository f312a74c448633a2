/*
 * Exchanges the app token and a user id for a signed token, and keeps the answer, the id and the
 * chosen server in per-run state. `SetUID` drives it: a new id is announced and, if the settings
 * allow, starts a request task, while 0 clears the stored answer. A task notes its id in
 * `lastRequestAuthUID` and gives up once another id has taken that place. Answers go through
 * `SetAuthJson`, which stores them before raising `OnAuth`.
 */
#include "online/net/hbx_auth.h"

#include "engine/async/waits.h"
#include "engine/core/per_run.h"
#include "online/net/retry.h"
#include "online/net/web_request.h"
#include "online/net/wire_json.h"

namespace raxen {
namespace {

struct AuthState {
  int64_t uid = 0;
  int64_t lastRequestAuthUID = 0;
  EnumServer server = EnumServer::PRODUCTION;
  std::optional<AuthData> authData;
  AnswerSignal<const AuthData&> onAuth{[](const auto& listener) {
    if (const auto answer = HbxAuth::AuthData()) listener(*answer);
  }};
  Signal<> onAuthClear;
  Signal<int64_t> onUID;
};

AuthState& State() { return PerRun<AuthState>(); }

AuthData ReadAuth(const nlohmann::json& data) {
  std::map<std::string, std::string> options;
  // `get_ref` throws when `spec_option` is not an array, where a plain loop would also accept an
  // object or null.
  for (const nlohmann::json& option : data.at("spec_option").get_ref<const nlohmann::json::array_t&>()) {
    const nlohmann::json* id = wire::Find(option, "option_id");
    const nlohmann::json* value = wire::Find(option, "option_value");
    // An entry that lacks its id or value is skipped, and of two entries with the same id the
    // later one wins.
    if (id && value) options[wire::ToText(*id)] = wire::ToText(*value);
  }
  return {wire::ToInt(data.at("app_id")), wire::ToText(data.at("jwt")), std::move(options)};
}

Task<> RequestAuth(int64_t uid) {
  State().lastRequestAuthUID = uid;
  // Address and body are built once, before the first try, so a later `SetServer` does not affect
  // the retries of this task.
  const std::string url = AuthConvert::CombineUri({HbxAuth::URL().value_or(""), "auth"});
  const std::string json = AuthConvert::CreateAuthParamJson(HbxAuth::Token(), uid);
  const HttpHeaders noHeaders;
  for (int left = TryCount(true); left > 0; --left) {
    const auto response = co_await Harbinox::Network::WebRequest::Post(url, json, noHeaders);
    // The id may have changed during the wait. If 7 was asked for and then 9, the answer for 7 is
    // dropped here and its retries end.
    if (State().lastRequestAuthUID != uid) co_return;
    if (response.Success) {
      HbxAuth::SetAuthJson(response.Text);
      // Ends the task even when the text did not parse: only a failed request is tried again.
      co_return;
    }
    co_await WaitRealSeconds(kRetryWaitSeconds);
  }
}

}  // namespace

std::vector<std::string> AuthData::GetAllSpecOptionId() const {
  std::vector<std::string> ids;
  for (const auto& [id, value] : _specOptions) ids.push_back(id);
  return ids;
}

std::optional<std::string> AuthData::GetSpecOptionValue(const std::string& option_id) const {
  const auto found = _specOptions.find(option_id);
  // An empty id finds nothing, even if the table holds an entry under an empty key.
  if (option_id.empty() || found == _specOptions.end()) return std::nullopt;
  return found->second;
}

std::string AuthConvert::CreateAuthParamJson(const std::optional<std::string>& token, int64_t uid) {
  // The token is sent as null when there are no settings, so the key is present either way.
  nlohmann::ordered_json request{{"token", nullptr}, {"extra_param", {{"uid", uid}}}};
  if (token) request["token"] = *token;
  return wire::Write(request);
}

std::optional<AuthData> AuthConvert::CreateAuthData(std::string_view jsonData) {
  return wire::ReadData(jsonData, &ReadAuth);
}

std::string AuthConvert::CombineUri(const std::vector<std::string>& parts) {
  constexpr const char* kSlashes = "\\/";
  // For a text of slashes only, `find_last_not_of` gives `npos`; adding 1 wraps to 0 and the
  // result is empty.
  const auto trimEnd = [](const std::string& text) { return text.substr(0, text.find_last_not_of(kSlashes) + 1); };
  std::string uri = parts.empty() ? "" : trimEnd(parts.front());
  for (size_t i = 1; i < parts.size(); ++i) {
    // "host/" and "/auth" give "host/auth". `min` turns the `npos` of an empty or all-slash part
    // into its size, since `substr` throws on a start past the end.
    uri = trimEnd(uri) + "/" + parts[i].substr(std::min(parts[i].find_first_not_of(kSlashes), parts[i].size()));
  }
  return uri;
}

void HbxAuth::ReloadDomain() {
  State().authData.reset();
  State().uid = 0;
  State().server = EnumServer::PRODUCTION;
}

EnumServer HbxAuth::Server() { return State().server; }

void HbxAuth::SetServer(EnumServer server) { State().server = server; }

int64_t HbxAuth::UID() { return State().uid; }

void HbxAuth::SetUID(int64_t uid) {
  // The new id is in place before `OnUID` is raised, so listeners that call `UID` see it. Setting
  // the same id again does nothing.
  if (std::exchange(State().uid, uid) == uid) return;
  OnUID().Raise(uid);
  if (uid == 0) {
    State().lastRequestAuthUID = 0;  // An answer still under way belongs to the user who has left.
    ClearAuth();
  } else if (EnableServerAuth()) {
    Auth(uid);
  }
}

std::optional<std::string> HbxAuth::Token() {
  const AuthAsset* asset = AuthAsset::GetAsset();
  return asset ? std::optional(asset->Token()) : std::nullopt;
}

const std::optional<AuthData>& HbxAuth::AuthData() { return State().authData; }

void HbxAuth::ClearAuth() {
  // The answer is gone before listeners are told, and they are told only if there was one to drop.
  if (std::exchange(State().authData, std::nullopt)) OnAuthClear().Raise();
}

void HbxAuth::Auth(int64_t uid) { StartTask(RequestAuth(uid)); }

bool HbxAuth::SetAuthJson(std::string_view json) {
  if (json.empty()) return false;
  const auto answer = State().authData = AuthConvert::CreateAuthData(json);
  if (answer) OnAuth().Raise(*answer);
  return answer.has_value();
}

AnswerSignal<const AuthData&>& HbxAuth::OnAuth() { return State().onAuth; }

Signal<>& HbxAuth::OnAuthClear() { return State().onAuthClear; }

Signal<int64_t>& HbxAuth::OnUID() { return State().onUID; }

std::optional<std::string> HbxAuth::URL() {
  const AuthAsset* asset = AuthAsset::GetAsset();
  return asset ? std::optional(asset->GetUrl(Server())) : std::nullopt;
}

bool HbxAuth::EnableServerAuth() {
  const AuthAsset* asset = AuthAsset::GetAsset();
  return asset && asset->EnableServerAuth();
}

}  // namespace raxen
