/*
 * Runs a version check and then a guest login, and hands the resulting user id to HbxAuth.
 * OnCreate adds the listeners before OnStart begins the routine, so that they are in place when
 * the answers come. The listeners record each outcome in flags, on which the routine waits.
 */
#include "online/samples/network_samples.h"

#include "engine/async/waits.h"
#include "engine/platform/device.h"
#include "online/net/ef_login.h"
#include "online/net/ef_version.h"
#include "online/net/hbx_auth.h"
#include "online/net/wire_json.h"

namespace raxen::samples {

void NetworkTestMain::OnCreate() {
  // Listeners added with an owner end with it.
  EFVersion::OnVersion().Add(*this, std::bind_front(&NetworkTestMain::OnVersion, this));
  EFLogin::OnLogin().Add(*this, std::bind_front(&NetworkTestMain::OnLogin, this));
  HbxAuth::OnAuth().Add(*this, [](const AuthData&) {});
  HbxAuth::OnAuthClear().Add(*this, [] {});
  HbxAuth::SetServer(EnumServer::PRODUCTION);
}

void NetworkTestMain::OnStart() { StartRoutine(TryLogin()); }

Task<> NetworkTestMain::TryLogin() {
  EFVersion::Version(true);
  // Either flag ends the wait. With the success flag alone, a refused version would leave the
  // routine waiting for good.
  co_await WaitUntil([this] { return _isCompleteVersion || _isVersionCancelled; });
  if (_isVersionCancelled) co_return;

  EFLogin::Login("", "guest", true);
  co_await WaitUntil([this] { return _isCompleteLogin || _isLoginCancelled; });
  if (!_isLoginCancelled && EFLogin::LoginData()) HbxAuth::SetUID(EFLogin::LoginData()->UID);
}

void NetworkTestMain::OnVersion(const EFVersionData& versionData) {
  (versionData.Status == EnumServerStatus::OK ? _isCompleteVersion : _isVersionCancelled) = true;
}

void NetworkTestMain::OnLogin(bool isSuccess, const EFLoginData* loginData) {
  // `loginData` is read only on success, so a failed login may pass null.
  if (isSuccess) _dicHeader = {{"Authorization", "Bearer " + loginData->JWT}};
  (isSuccess ? _isCompleteLogin : _isLoginCancelled) = true;
}

Request::Request(std::string subUrl)
    : v(VersionConvert::VersionDigits()), d(Device::UniqueId()), p(wire::kPlatform), _subUrl(std::move(subUrl)) {}

}  // namespace raxen::samples
