#pragma once

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/platform/clock.h"
#include "online/recording_server.h"
#include "support/temp_folder.h"

namespace raxen {

/// Runs of the game on one data folder, whose settings point at a recording server. That server announces the shipped
/// tables as number 1 and the texts as number 2. An error in the log fails the test unless the test takes it.
class OnlineTest : public testing::Test {
 protected:
  static constexpr const char* kDeviceId = "d1";

  OnlineTest();
  ~OnlineTest() override;

  /// Ends the run as a kill would, and opens the folder for another, up to where the first scene would load.
  void NewRun();

  /// A new run with the clients started and no scene.
  void StartClients();

  /// Builds the start-up scene's managers and runs until the boot has ended; returns whether it is ready.
  bool RunBoot();
  bool Boot();

  void RunSeconds(double seconds);
  void SetNetworkSettings(const std::string& address, int timeOut = 30);
  std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

  /// The records of that name which the event server got, dropping all others.
  std::vector<nlohmann::ordered_json> TakeEvents(const std::string& name);

  VirtualClock clock;
  TempFolder folder;
  TempFolder content;
  std::optional<RecordingServer> server;
  std::vector<int> steps;

 private:
  std::vector<std::string> _errors;

 protected:
  std::optional<Engine> engine;
};

}  // namespace raxen
