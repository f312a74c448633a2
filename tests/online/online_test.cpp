/*
 * Runs the online side of the game in one process against a recording server on the loopback
 * address. The constructor lays out a content folder, starts the server on it and writes settings
 * that point there. NewRun then puts a new engine on the same data folder, and RunBoot drives
 * frames until the boot ends. The server stamps requests from the same virtual clock that
 * RunSeconds advances, and errors logged in any run gather in one list.
 */
#include "online/online_test.h"

#include <fmt/core.h>

#include <fstream>

#include "engine/http/http.h"
#include "engine/platform/device.h"
#include "engine/platform/resources.h"
#include "engine/storage/storage.h"
#include "gamedata/save/data_scenes.h"
#include "gamedata/save/data_type.h"
#include "online/boot/auth_manager.h"
#include "online/online_services.h"

namespace raxen {

using nlohmann::json;

OnlineTest::OnlineTest() {
  const std::filesystem::path shipped = Resources::ContentFolder();
  const json numbers = json::parse(std::ifstream(shipped / "versions.json"));
  // The copies get fixed numbers whatever the shipped ones are: if versions.json says spec 7,
  // spec_data_7.json becomes spec_data_1.json.
  copy(shipped / fmt::format("spec_data_{}.json", numbers["spec"].dump()), content.Path() / "spec_data_1.json");
  copy(shipped / fmt::format("spec_language_{}.json", numbers["language"].dump()),
       content.Path() / "spec_language_2.json");
  content.Write("versions.json", R"({"spec":1,"language":2})");

  // The server has to exist before the settings below are written, since its port is known only
  // once it is bound.
  server.emplace(localserver::Config{
      {}, content.Path(), "app", StorageKeys(), [this] { return static_cast<int64_t>(clock.UnixSeconds()); }});
  SetNetworkSettings(server->Address() + "//");
  folder.Write("settings/HarbinoxAuth.json",
               json({{"_token", "app"}, {"_urlProduction", server->Address() + "/"}}).dump());
  folder.Write("settings/HbxEvent.json", json({{"URL", server->Address()}}).dump());
}

OnlineTest::~OnlineTest() { EXPECT_THAT(_errors, testing::IsEmpty()) << "errors were logged"; }

void OnlineTest::SetNetworkSettings(const std::string& address, int timeOut) {
  folder.Write("settings/EFNetwork.json",
               json({{"productionServerURL", address}, {"productionCdnURL", address}, {"timeOut", timeOut}}).dump());
}

void OnlineTest::NewRun() {
  // Emplacing destroys the old engine before the new one is built. The clock is kept, so time
  // carries on from run to run.
  engine.emplace(clock);
  Log::SetSink([this](LogLevel level, std::string_view message) {
    if (level >= LogLevel::Error) _errors.emplace_back(message);
  });
  Storage::Open(folder.Path());
  Device::Profile().uniqueId = kDeviceId;
  Device::Profile().appVersion = "0.1.5";
  Http::SetLockstep(30);
  OnlineServices::BeforeFirstScene(clock);
}

void OnlineTest::StartClients() {
  NewRun();
  OnlineServices::AfterFirstScene();
}

bool OnlineTest::RunBoot() {
  World::Build([] {
    AddBootDataManagers();
    OnlineServices::AddManagers(nullptr);
  });
  OnlineServices::AfterFirstScene();

  AuthManager& boot = AuthManager::Instance();
  steps.clear();
  bool hasStopped = false;
  boot.OnProgress.Add([this](int step) { steps.push_back(step); });
  const int listener = boot.OnStopped.Add([&](int, const std::string&) { hasStopped = true; });
  // At most 12000 frames, or 200 virtual seconds, so a boot that neither gets ready nor stops
  // still ends the loop.
  for (int frame = 0; frame < 200 * 60 && !boot.IsReady() && !hasStopped; ++frame) RunSeconds(1.0 / 60);
  // The listener refers to the local hasStopped, so it must be gone before this function returns.
  boot.OnStopped.Remove(listener);
  return boot.IsReady();
}

bool OnlineTest::Boot() {
  NewRun();
  return RunBoot();
}

void OnlineTest::RunSeconds(double seconds) {
  // Rounds to whole frames: 0.5 seconds gives 30 ticks, and less than half a frame gives none.
  for (long frames = std::lround(seconds * 60); frames > 0; --frames) {
    clock.Advance(1.0 / 60);
    engine->Tick();
  }
}

std::vector<nlohmann::ordered_json> OnlineTest::TakeEvents(const std::string& name) {
  Http::Finish(30);
  std::vector<nlohmann::ordered_json> events;
  for (const auto& request : server->Take("/index.php")) {
    // An ordered_json keeps the fields in the order they were sent, where json would sort them by
    // key.
    auto event = nlohmann::ordered_json::parse(request.body);
    if (event["event_name"] == name) events.push_back(std::move(event));
  }
  return events;
}

}  // namespace raxen
