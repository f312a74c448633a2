/*
 * Starts the online layer: a built-in server for the run, the lasting manager objects, and the
 * ports that lead to them. The server is started before the clients are reset. Small adapters
 * forward port calls to the network, login, version and analytics code, and look up its state at
 * each call. Server errors are queued under a mutex for the main thread's log, while a stopped
 * boot is reported through AuthManager's listener.
 */
#include "online/online_services.h"

#include <algorithm>
#include <mutex>

#include "engine/core/port.h"
#include "engine/engine.h"
#include "engine/http/http.h"
#include "engine/platform/clock.h"
#include "engine/platform/device.h"
#include "engine/platform/resources.h"
#include "framework/dont_destroy_on_load.h"
#include "framework/format.h"
#include "framework/inhouse/coroutine_utils.h"
#include "gamedata/ports/boot_port.h"
#include "gamedata/ports/crash_report_port.h"
#include "gamedata/save/data_type.h"
#include "localserver/server.h"
#include "online/analytics/ef_analytics.h"
#include "online/analytics/hbx_event.h"
#include "online/analytics/log_manager.h"
#include "online/boot/auth_manager.h"
#include "online/net/ef_login.h"
#include "online/net/ef_version.h"
#include "online/net/hbx_auth.h"
#include "online/net/net_manager.h"
#include "online/net/server_address.h"
#include "online/notifications/notification_manager.h"

namespace raxen {
namespace {

/// The built-in server of this run.
class BuiltInServer {
 public:
  ~BuiltInServer() { Http::Close(); }  // No exchange is left under way towards a server that is gone.

  void Start(const Clock& clock) {
    _backend.emplace(localserver::Config{
        .dataFolder = Resources::DataFolder(),
        .contentFolder = Resources::ContentFolder(),
        .appToken = HbxAuth::Token().value_or(""),
        .partNames = StorageKeys(),
        .clock = [&clock] { return static_cast<int64_t>(clock.UnixSeconds()); },
        .logError = std::bind_front(&BuiltInServer::NoteError, this),
    });
    Engine::On(FramePhase::Begin).Add([this] { LogErrors(); });
    // The handler points into _backend, so the backend is built first. The address and the socket
    // path come from the server, hence the two calls after it.
    _server.emplace(std::bind_front(&localserver::Backend::Handle, &*_backend));
    Http::ReachThroughSocket(_server->Address(), _server->SocketPath());
    ServerAddress::SetLocal(_server->Address());
  }

 private:
  // The log belongs to the main thread, so the server's lines wait for it. One that repeats is said once.
  void NoteError(const std::string& line) {
    const std::lock_guard lock(_mutex);
    // Lines stay in the list after they are logged, which is how a later repeat is still
    // recognised.
    if (std::ranges::count(_errors, line) == 0) _errors.push_back(line);
  }

  // Resumes where the last call stopped: with three lines held and _loggedCount at 1, it logs the
  // second and third and leaves the count at 3.
  void LogErrors() {
    const std::lock_guard lock(_mutex);
    while (_loggedCount < _errors.size()) Log::Error("Built-in server: " + _errors[_loggedCount++]);
  }

  // The order of these members matters. They are destroyed in reverse, so the server goes before
  // the backend that it calls, and the backend before the list and the mutex that NoteError uses.
  std::mutex _mutex;
  std::vector<std::string> _errors;
  size_t _loggedCount = 0;
  std::optional<localserver::Backend> _backend;
  std::optional<localserver::Server> _server;
};

class ServerSaves final : public SavePort {
 public:
  Task<std::optional<PlayerSaveResponse>> Save(std::vector<NetPlayerSaveData> datas, bool isRetry) override {
    return NetManager::Instance().Save(PacketSave(std::move(datas)), isRetry);
  }
};

class BootState final : public BootPort {
 public:
  bool IsReady() const override { return AuthManager::Instance().IsReady(); }
  float AutoSaveInterval() const override {
    return EFVersion::VersionData() ? EFVersion::VersionData()->AutoSaveInterval : kDefaultAutoSaveInterval;
  }
  // 0 stands for no login data.
  int UID() const override { return EFLogin::LoginData() ? EFLogin::LoginData()->UID : 0; }
  std::string LoginText() const override { return EFLogin::LoginData() ? EFLogin::LoginData()->ToString() : ""; }
};

class CrashReports final : public CrashReportPort {
 public:
  void CrashReportSetCustomKey(std::string_view key, std::string_view value) override {
    EFAnalytics::CrashReportSetCustomKey(key, value);
  }
  void CrashReportLogException(const std::exception& error) override { EFAnalytics::CrashReportLogException(error); }
};

template <class T, class... Args>
T& AddLasting(Args&&... args) {
  SceneObject& object = SceneObject::Create(TypeName<T>());
  object.AddComponent<DontDestroyOnLoad>();
  return object.AddComponent<T>(std::forward<Args>(args)...);
}

// `step` indexes kSteps directly, so it must lie from 0 to 10. Steps 7, 8 and 9 share a name, and
// the number in the message tells them apart.
void ReportStoppedBoot(int step, std::string cause) {
  constexpr const char* kSteps[] = {"analytics",       "version check", "spec tables", "texts",
                                    "social platform", "login",         "auth token",  "player data",
                                    "player data",     "player data",   "ready"};
  // The limit only shortens: a cause of 800 bytes keeps 500, while one of 40 stays at 40 instead
  // of being padded with zero bytes.
  constexpr size_t kMaxCauseBytes = 500;
  // A cause may quote what a server sent.
  cause.resize(std::min(cause.size(), kMaxCauseBytes));
  // Control characters such as a line feed (10) become spaces, which keeps the report on one line.
  // Bytes are compared as unsigned, because a signed char would make those of UTF-8 letters, such
  // as 195, negative and replace them too.
  std::ranges::replace_if(
      cause, [](unsigned char c) { return c < ' '; }, ' ');
  Log::Error(Format("The boot stopped at step {0} ({1}): {2}", step, kSteps[step], cause));
}

}  // namespace

void OnlineServices::BeforeFirstScene(const Clock& clock) {
  Guarded([&] { PerRun<BuiltInServer>().Start(clock); });
  EFVersion::ReloadDomain();
  HbxAuth::ReloadDomain();
  HbxEvent::ReloadDomain();
  EFAnalytics::ReloadDomain();
  CoroutineUtils::RuntimeInit();
}

void OnlineServices::AddManagers(SceneObject* offlineNotice) {
  AddLasting<AuthManager>().OnStopped.Add(&ReportStoppedBoot);
  AddLasting<NetManager>(offlineNotice);
  if (offlineNotice) offlineNotice->KeepAcrossScenes();
  AddLasting<AttributionService>().Object().SetName(AttributionService::kHostName);
  // Only a phone can show a notification while the game is closed.
  AddLasting<NotificationManager>(Device::IsMobile() ? Notification::LoadAll() : std::vector<Notification>());

  // Analytics goes to the LogManager component made here, the other three ports to the stateless
  // adapters above.
  Port<AnalyticsPort>::WireTo(AddLasting<LogManager>());
  Port<SavePort>::Wire<ServerSaves>();
  Port<BootPort>::Wire<BootState>();
  Port<CrashReportPort>::Wire<CrashReports>();
}

void OnlineServices::AfterFirstScene() {
  NetRequest::RuntimeInit();
  // Asked only after NetRequest::RuntimeInit has run. The built-in server is reached through a
  // local socket, so only a remote address needs the interfaces watched.
  if (ServerAddress::IsRemote(NetRequest::ServerURL())) Device::WatchNetworkInterfaces();
  EFAnalytics::RuntimeInit();
  HbxEvent::AppEventInitialize();
}

}  // namespace raxen
