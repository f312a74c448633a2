/*
 * Takes the game from launch to a loaded player in one coroutine, raising the number of each step
 * as it goes. The network clients answer through event handlers, which set a completion flag or
 * call Cancel with a cause; WaitForFlag sleeps until either happens and turns a cause into an
 * exception. The order of steps is binding: the version answer tells which spec and localization
 * are current, and the login tells the user id and whether the player is new. Failures thrown on
 * the way end in TryLogin, which raises OnStopped with the step reached.
 */
#include "online/boot/auth_manager.h"

#include <stdexcept>

#include "engine/async/waits.h"
#include "engine/platform/social_service.h"
#include "engine/storage/preferences.h"
#include "engine/storage/storage.h"
#include "framework/format.h"
#include "framework/util_code.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/save/time_manager.h"
#include "gamedata/spec/spec_data_manager.h"
#include "online/analytics/ef_analytics.h"
#include "online/net/ef_login.h"
#include "online/net/ef_spec.h"
#include "online/net/ef_version.h"
#include "online/net/hbx_auth.h"
#include "online/net/net_manager.h"

namespace raxen {
namespace {

using Reason = AuthManager::Enum_OperationCancelReason;

/// The pause after a step, in which the bar catches up.
constexpr double kDelay = 0.25;

void ApplySpec(std::string_view text) { SpecDataManager::Instance().SetSpecData(ServerSpecDataContainer::Parse(text)); }

void ApplyLocalization(std::string_view text) {
  SpecDataManager::Instance().SetLocalization(ServerLocalizationContainer::Parse(text));
}

/// Why a client that has given up got nowhere.
std::string WhyNoAnswer() {
  return NetRequest::LastFailure().empty() ? "the server's answer is unusable" : NetRequest::LastFailure();
}

// The month comes first: 5 March 2024 at 7:08:09 gives "03/05/2024 07:08:09".
std::string CreationText(int64_t unixTime) {
  const DateTime time = UtilCode::UnixTimeToDateTime(unixTime);
  return Format("{0:D2}/{1:D2}/{2:D4} {3:D2}:{4:D2}:{5:D2}", time.Month(), time.Day(), time.Year(), time.Hour(),
                time.Minute(), time.Second());
}

}  // namespace

// Each document carries its cache, its download call and its cancel reason, so the methods that
// fetch one need not know which it is.
AuthManager::AuthManager()
    : _spec{{SPECDATA_FILE,
             SPECDATA_KEY,
             {.encrypted = true, .compressed = true},
             "스펙 데이터 로컬 로드 에러 -> 서버에서 다시 받아오기 시도...",
             &ApplySpec},
            &EFSpec::SpecData,
            Reason::SPEC},
      _localization{{LOCALIZATION_FILE,
                     LOCALIZATION_KEY,
                     {.compressed = true},
                     "언어 데이터 로컬 로드 에러 -> 서버에서 다시 받아오기 시도...",
                     &ApplyLocalization},
                    &EFSpec::LocalizationData,
                    Reason::LOCALIZATION} {}

// The handlers are added before OnStart starts the routine, so no answer to its requests can
// arrive unheard.
void AuthManager::OnCreate() {
  SingletonBehaviour::OnCreate();
  EFVersion::OnVersion().Add(*this, std::bind_front(&AuthManager::OnVersion, this));
  EFLogin::OnLogin().Add(*this, std::bind_front(&AuthManager::OnLogin, this));
  HbxAuth::OnAuth().Add(*this, std::bind_front(&AuthManager::OnAuth, this));
  HbxAuth::OnAuthClear().Add(*this, std::bind_front(&AuthManager::OnAuthClear, this));
  EFSpec::OnSpec().Add(*this, std::bind_front(&AuthManager::OnSpec, this));
  EFSpec::OnLocalization().Add(*this, std::bind_front(&AuthManager::OnLocalization, this));
}

void AuthManager::OnStart() { StartRoutine(TryLogin()); }

void AuthManager::OnApplicationQuit() {
  EFVersion::OnVersion().RemoveAllOf(*this);
  EFLogin::OnLogin().RemoveAllOf(*this);
  HbxAuth::OnAuth().RemoveAllOf(*this);
  HbxAuth::OnAuthClear().RemoveAllOf(*this);
  EFSpec::OnSpec().RemoveAllOf(*this);
  EFSpec::OnLocalization().RemoveAllOf(*this);
}

Task<> AuthManager::TryLogin() {
  try {
    co_await RunSteps();
    // Reached only when no step has thrown, so a stopped boot never counts as ready.
    _isReady = true;
  } catch (const std::exception& error) {
    OnStopped.Raise(_step, error.what());
  }
}

Task<> AuthManager::RunSteps() {
  SetProgress(0);
  co_await WaitUntil(&EFAnalytics::IsInitialized);
  co_await WaitSeconds(kDelay);

  SetProgress(1);
  co_await CheckVersion();
  co_await WaitSeconds(kDelay);

  SetProgress(2);
  // CheckVersion has thrown unless the status was OK, so the version data is expected here. Were
  // it absent, value() would throw and stop the boot like any other failure.
  co_await TryGetSpec(EFVersion::VersionData().value().SpecVersion);
  co_await WaitSeconds(kDelay);

  SetProgress(3);
  co_await TryGetLocalization(EFVersion::VersionData().value().LanguageVersion);
  co_await WaitSeconds(kDelay);

  SetProgress(4);
  co_await StartSocialService();
  co_await WaitSeconds(kDelay);

  SetProgress(5);
  // Login is not awaited; its answer comes through OnLogin, which either sets the flag or cancels.
  EFLogin::Login("", "guest", true);
  co_await WaitForFlag(&_isCompleteLogin);
  co_await WaitSeconds(kDelay);

  SetProgress(6);
  HbxAuth::SetUID(EFLogin::LoginData().value().UID);
  co_await WaitSeconds(kDelay);

  co_await BringPlayer(EFLogin::LoginData().value().IsNewUser);

  SetProgress(10);
  co_await WaitSeconds(kDelay);
}

Task<> AuthManager::CheckVersion() {
  // The version client raises nothing when it fails, so its end is the only sign of that.
  co_await WaitForRoutine(EFVersion::Version(true));
  // A status other than OK has left its cause through OnVersion. With no answer there is no cause,
  // and the last request's failure is told instead.
  if (!_isCompleteVersion) throw std::runtime_error(_cancelCause.value_or(WhyNoAnswer()));
}

Task<> AuthManager::StartSocialService() {
  SocialService& social = SocialService::Current();
  if (social.IsInitialized()) {
    social.ActivateApp();
  } else {
    social.Initialize([&social] { social.ActivateApp(); });
  }
  // Covers both branches: a service that was already initialized passes at once.
  co_await WaitUntil([&social] { return social.IsInitialized(); });
}

/// Steps 7 to 9.
Task<> AuthManager::BringPlayer(bool isNewUser) {
  SetProgress(7);
  if (isNewUser) {
    // To a server that has lost its accounts everybody is new; what the device holds is then all that is left.
    TryLoadLocalPlayerData(!PlayerDataManager::HasLocalParts());
    co_await WaitSeconds(kDelay);
    SetProgress(8);
    // A new user's data is saved as soon as it is loaded. The return below leaves out step 9, so
    // progress goes from 8 to 10.
    PlayerDataManager::Instance().SaveData(eDataType::ALL, true);
    co_return;
  }

  // The server's parts are offered to the player data before the local load that follows.
  const bool hasServerAnswered = co_await TrySyncPlayerData();
  co_await WaitSeconds(kDelay);

  SetProgress(8);
  // Neither side holds a part when the game was killed between its first login and its first save.
  // A copy that cannot be read is still progress, which a fresh start would be saved over.
  const bool isServerKnown = hasServerAnswered && !NetManager::Instance().HasSkippedCopy();
  // A fresh start needs three things: the server answered, it skipped no copy, and the device
  // holds no part. If the server is silent and the device is empty, the argument is false, and the
  // boot goes on only if the player data still reports itself ready.
  TryLoadLocalPlayerData(isServerKnown && !PlayerDataManager::HasLocalParts());

  SetProgress(9);
  co_await WaitSeconds(kDelay);
}

Task<std::optional<std::vector<NetPlayerData>>> AuthManager::TryLoadPlayerData() {
  return NetManager::Instance().Load(PacketLoad(eDataType::ALL), true);
}

Task<bool> AuthManager::TrySyncPlayerData() {
  const auto parts = co_await TryLoadPlayerData();
  // No value means that the server gave no answer. An empty list is an answer, and returns true.
  if (!parts) co_return false;
  // All parts are applied within one transaction rather than one for each part.
  Storage::Transaction([&] {
    for (const NetPlayerData& part : *parts) {
      PlayerDataManager::Instance().TrySyncServerPart(part.DataType, *part.SaveData, part.SaveTimeStamp);
    }
  });
  co_return true;
}

void AuthManager::TryLoadLocalPlayerData(bool isNewUser) {
  PlayerDataManager& player = PlayerDataManager::Instance();
  player.LoadLocalData(isNewUser);
  // The load reports failure through its state, not by throwing, so it is turned into an exception
  // here to stop the boot.
  if (!player.IsReady()) throw std::runtime_error(player.LoadFailure());
}

Task<> AuthManager::TryGetDocument(Document* document, int serverVersion) {
  // Only a lower cached version is outdated: with 4 cached and 5 on the server it downloads, while
  // 5 or 6 cached is read from the device.
  const bool isOutdated = document->cache.Version() < serverVersion;
  return isOutdated ? TryGetFromServer(document, serverVersion) : TryLoadDocument(document, serverVersion);
}

Task<> AuthManager::TryGetFromServer(Document* document, int serverVersion) {
  // Lowered before the request goes out, since a flag left from an earlier download would end the
  // wait at once, and lowering it later could wipe out a quick answer.
  document->isComplete = false;
  document->download(serverVersion);
  co_await WaitForFlag(&document->isComplete);
  // Recorded only after the text was accepted. A failed download throws above and leaves the old
  // version, so the next launch asks again.
  document->cache.SetVersion(serverVersion);
}

Task<> AuthManager::TryLoadDocument(Document* document, int serverVersion) {
  try {
    document->cache.Load();
    co_return;
  } catch (const std::exception&) {
    // Nothing is lost that the server cannot send again, so this is not logged.
  }
  // Stands after the handler because C++ does not allow co_await inside a catch block; a
  // successful load has already returned.
  co_await TryGetFromServer(document, serverVersion);
}

void AuthManager::SetProgress(int step) {
  // Stored before the event is raised, as OnStopped reports this number if the step fails.
  _step = step;
  OnProgress.Raise(step);
}

void AuthManager::Cancel(Reason reason, std::string cause) {
  _cancelReason = reason;
  _cancelCause = std::move(cause);
}

Task<> AuthManager::WaitForFlag(const bool* flag) {
  co_await WaitUntil([this, flag] { return *flag || _cancelCause; });
  // The cause is looked at last and wins even if the flag is set as well. It stays set, so later
  // waits would throw too.
  if (_cancelCause) throw std::runtime_error(*_cancelCause);
}

void AuthManager::OnVersion(const EFVersionData& versionData) {
  switch (versionData.Status) {
    case EnumServerStatus::OK:
      _isCompleteVersion = true;
      return;
    case EnumServerStatus::MAINTAIN:
      return Cancel(Reason::VERSION_MAINTAIN, "the server is under maintenance");
    case EnumServerStatus::HASH_BANNED:
      return Cancel(Reason::VERSION_HASH_BANNED, "the server has banned this build");
  }
  // Reached only by a status that matches none of the cases, such as a number this build does not
  // know.
  Cancel(Reason::VERSION_UNKNOWN, "the server's status is unknown");
}

void AuthManager::OnLogin(bool isSuccess, const EFLoginData* loginData) {
  if (!isSuccess) return Cancel(Reason::LOGIN, WhyNoAnswer());
  // A banned account has logged in successfully, yet it must stop the boot, so this comes before
  // the flag is set.
  if (loginData->IsBanned) return Cancel(Reason::LOGIN, "the account is banned");

  _isCompleteLogin = true;
  TimeManager::Instance().SetServerTime(loginData->ServerUnixTime);
  // Written only while the key is absent, so later logins on this device keep the first date
  // stored.
  if (!Preferences::HasKey(CREATED_KEY)) Preferences::SetString(CREATED_KEY, CreationText(loginData->CreatedUnixTime));
  EFAnalytics::CrashReportSetCustomKey("USER_UID", std::to_string(loginData->UID));
}

void AuthManager::OnDocument(Document& document, const std::string& text) {
  // Empty text stands for a failed download.
  if (text.empty()) return Cancel(document.cancelReason, WhyNoAnswer());
  try {
    // Accept comes before the flag, so the routine never goes on with a text that was refused. Its
    // exception is caught here and passed on through Cancel, because the waiting routine would not
    // see one thrown in a handler.
    document.cache.Accept(text);
    document.isComplete = true;
  } catch (const std::exception& error) {
    Cancel(document.cancelReason, error.what());
  }
}

}  // namespace raxen
