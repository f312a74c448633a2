/*
 * Logs the player in at the game server and keeps the parsed answer in per-run state. `Login`
 * builds the request body at once and starts a task that posts it and hands the reply to
 * `SetLoginJson`, which stores the answer and then raises `OnLogin` with true. The task itself
 * raises only the failure, so one login gives one raise.
 */
#include "online/net/ef_login.h"

#include "engine/async/routine.h"
#include "engine/core/per_run.h"
#include "engine/platform/device.h"
#include "framework/format.h"
#include "framework/inhouse/number_utils.h"
#include "online/net/net_request.h"
#include "online/net/retry.h"
#include "online/net/wire_json.h"

namespace raxen {
namespace {

struct LoginState {
  std::optional<EFLoginData> loginData;
  // A failure is not stored: a listener added after one is called with the last stored answer, or
  // not at all if there is none.
  AnswerSignal<bool, const EFLoginData*> onLogin{[](const auto& listener) {
    // `answer` is a copy, so the pointer stays valid during the call even if the listener causes
    // the stored data to be replaced.
    if (const auto answer = EFLogin::LoginData()) listener(true, &*answer);
  }};
};

LoginState& State() { return PerRun<LoginState>(); }

EFLoginData ReadLogin(const nlohmann::json& data) {
  EFLoginData login;
  login.UID = wire::ToInt(data.at("uid"));
  login.NickName = wire::ToText(data.at("nickname"));
  login.IsNewUser = NetUtils::ToNewUser(wire::ToInt(data.at("isNew")));
  login.IsBanned = NetUtils::ToBanned(wire::ToInt(data.at("isBanned")));
  login.ServerUnixTime = wire::ToLong(data.at("serverTimestamp"));
  login.CreatedUnixTime = wire::ToLong(data.at("created"));
  login.JWT = wire::ToText(data.at("token"));
  login.LastSaveTime = wire::ToLong(data.at("save_duration"));
  // An empty nickname is filled in from the id: UID 42 becomes "guest_42".
  if (login.NickName.empty()) login.NickName = Format("guest_{0}", login.UID);
  return login;
}

// `json` is taken by value because the coroutine can outlive the call that started it.
Task<> RequestLogin(std::string json, bool isRetry) {
  const auto answer = co_await PostWithRetry(EFLogin::SubURL, std::move(json), isRetry);
  if (!answer || !EFLogin::SetLoginJson(*answer)) EFLogin::OnLogin().Raise(false, nullptr);
}

}  // namespace

std::string EFLoginData::ToString() const {
  return Format("[ EFLoginData ] UID : {0}, NickName : {1}, IsNewUser : {2}, IsBanned : {3}, ", UID, NickName,
                IsNewUser, IsBanned) +
         Format("ServerUnixTime : {0}, CreatedUnixTime : {1}, LastSaveTime : {2}", ServerUnixTime, CreatedUnixTime,
                LastSaveTime);
}

std::string LoginConvert::CreateLoginParamJson(std::string_view platform, std::string_view authID) {
  return wire::Write({{"auth_platform", platform},
                      {"auth_id", authID},
                      {"d", Device::UniqueId()},
                      {"p", wire::kPlatform},
                      {"v", NumberUtils::GetVersionAsNumber()}});
}

std::optional<EFLoginData> LoginConvert::CreateLoginData(std::string_view jsonData) {
  return wire::ReadData(jsonData, &ReadLogin);
}

void EFLogin::Login(std::string_view authID, std::string_view platform, bool isRetry) {
  StartTask(RequestLogin(LoginConvert::CreateLoginParamJson(platform, authID), isRetry));
}

AnswerSignal<bool, const EFLoginData*>& EFLogin::OnLogin() { return State().onLogin; }

const std::optional<EFLoginData>& EFLogin::LoginData() { return State().loginData; }

bool EFLogin::SetLoginJson(std::string_view responseText) {
  if (responseText.empty()) return false;
  // The answer is stored before the raise, so listeners that read `LoginData` see the new one.
  // They are handed a pointer to this local copy, which ends with the call, so a listener must
  // copy what it wants to keep.
  const auto answer = State().loginData = LoginConvert::CreateLoginData(responseText);
  if (answer) OnLogin().Raise(true, &*answer);
  return answer.has_value();
}

}  // namespace raxen
