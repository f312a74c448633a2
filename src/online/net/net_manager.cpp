/*
 * Sends and fetches the player's save parts over HTTP, with the bearer token taken from the latest
 * successful login. `Save` and `Load` share one retry loop, and `Load` then turns the server's
 * slots into typed parts, leaving out those it cannot use. Apart from that, each frame compares
 * the connection with the last known state and shows or hides the offline notice when it changes.
 */
#include "online/net/net_manager.h"

#include "engine/async/waits.h"
#include "framework/debug.h"
#include "framework/format.h"
#include "gamedata/save/player_data_extension.h"
#include "online/analytics/ef_analytics.h"
#include "online/net/ef_login.h"
#include "online/net/retry.h"

namespace raxen {
namespace {

/// How a request that was given up is told to the crash reporter.
struct FailureReport {
  const char* key;
  const char* line;
};

constexpr FailureReport kSaveFailed{"SAVE_FAILED", "SAVE_FAILED : PlayerData Save Response error : code ({0})"};
constexpr FailureReport kLoadFailed{"LOAD_FAILED", "LOAD_FAILED : PlayerData Load Response error : code ({0})"};

// The arguments are held by value for the life of the coroutine. The headers are therefore those
// of the moment of the call, and a login during the retries does not change them.
template <class T>
Task<std::optional<T>> Request(std::string subUrl, std::string json, HttpHeaders headers, bool isRetry,
                               FailureReport report) {
  for (int left = TryCount(isRetry); left > 0; --left) {
    std::optional<T> response = co_await NetRequest::Post<T>(subUrl, json, headers);
    if (response) co_return response;
    co_await WaitSeconds(kRetryWaitSeconds);
  }
  // Without `isRetry` a failure is reported only through the empty result.
  if (isRetry) {
    constexpr int kCode = 0;  // A failed try yields no response, and so no code.
    EFAnalytics::CrashReportSetCustomKey(report.key, std::to_string(kCode));
    EFAnalytics::CrashReportLog(Format(report.line, kCode));
  }
  co_return std::nullopt;
}

}  // namespace

void NetManager::OnCreate() {
  SingletonBehaviour::OnCreate();
  // The signal replays a stored answer, so the header is set even when the login finished before
  // this object was created.
  EFLogin::OnLogin().Add(*this, std::bind_front(&NetManager::OnLogin, this));
  if (_goNetworkCanvas) _goNetworkCanvas->SetActive(false);
}

void NetManager::OnLogin(bool isSuccess, const EFLoginData* loginData) {
  // `loginData` is null on failure, so it is read only after the check. A failed login leaves the
  // earlier header in place.
  if (isSuccess) _dicHeader = {{"Authorization", "Bearer " + loginData->JWT}};
}

void NetManager::OnFrame() {
  const bool isOnline = NetRequest::IsInternetReachability();
  // Only a change gets past this line. `_isNetworkOnline` starts as true, so a device that is
  // offline from the start gets the notice on the first frame.
  if (isOnline == _isNetworkOnline) return;
  Debug::LogError(isOnline ? "Online" : "offline");
  if (_goNetworkCanvas) _goNetworkCanvas->SetActive(!isOnline);
  _isNetworkOnline = isOnline;
}

Task<std::optional<PlayerSaveResponse>> NetManager::Save(PacketSave packet, bool isRetry) {
  auto response = co_await Request<SetUserResponse>(packet.SubURL, packet.ToJson(), _dicHeader, isRetry, kSaveFailed);
  if (!response) co_return std::nullopt;
  co_return std::move(response->data);
}

Task<std::optional<std::vector<NetPlayerData>>> NetManager::Load(PacketLoad packet, bool isRetry) {
  const auto response =
      co_await Request<GetUserResponse>(packet.SubURL, packet.ToJson(), _dicHeader, isRetry, kLoadFailed);
  if (!response) co_return std::nullopt;
  // The flag is only ever set, so a later load without trouble does not clear it.
  co_return ParsePlayerData(response->data, &_hasSkippedCopy);
}

std::vector<NetPlayerData> NetManager::ParsePlayerData(const std::vector<NetPlayerDataSlot>& slots,
                                                       bool* metUnreadable) {
  std::vector<NetPlayerData> parts;
  for (const NetPlayerDataSlot& slot : slots) {
    eDataType type = eDataType::NONE;
    // An unknown category is passed over without setting `metUnreadable`, as is a slot whose parse
    // gives no part.
    if (!PlayerDataExtension::TryGetToDataType(slot.category, type)) continue;
    // The try sits inside the loop, so one unreadable slot costs only itself: of three slots with
    // a bad second one, the first and third are returned.
    try {
      if (auto part = PlayerDataExtension::ParsePart(type, slot.data))
        parts.emplace_back(slot.timestamp, type, std::move(part));
    } catch (const std::exception& error) {
      if (metUnreadable) *metUnreadable = true;
      Debug::LogError(
          Format("The server's copy of {0} is unreadable and was skipped: {1}", ToFlagNames(type), error.what()));
    }
  }
  return parts;
}

}  // namespace raxen
