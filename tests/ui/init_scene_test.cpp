/*
 * Boots the game from its first scene on a test clock and checks the analytics order, the scene
 * reached and the errors logged. The online services are set up around the building of the world:
 * BeforeFirstScene, then the managers and InitScene, then AfterFirstScene.
 */
#include "ui/screens/init/init_scene.h"

#include "engine/http/http.h"
#include "engine/platform/analytics_service.h"
#include "engine/platform/device.h"
#include "engine/scene/scenes.h"
#include "gamedata/save/data_scenes.h"
#include "online/online_services.h"
#include "support/engine_test.h"
#include "ui/kit/node.h"

namespace raxen {
namespace {

using InitSceneTest = EngineTest;

TEST_F(InitSceneTest, ReportsTheLaunchFunnelInOrderAndLoadsTheGame) {
  Device::Profile().platform = DevicePlatform::Android;
  Http::SetLockstep(30);
  OnlineServices::BeforeFirstScene(clock);
  // An empty builder gives the load a target without building the real scene.
  Scenes::Register("2_Main", [] {});
  World::Build([] {
    AddBootDataManagers();
    OnlineServices::AddManagers(nullptr);
    kit::MakeCanvas("Canvas", kit::Layer::Hud).Part<InitScene>();
  });
  OnlineServices::AfterFirstScene();
  RunSeconds(3);

  std::vector<std::string> reports;
  for (const AnalyticsEvent& event : AnalyticsService::Current().Events()) {
    const std::map<std::string, std::string> parameters(event.parameters.begin(), event.parameters.end());
    if (parameters.contains("step")) {
      // Keeps the step's first two characters, so a step starting with "01" and carrying a user id
      // becomes "01 with id".
      reports.push_back(parameters.at("step").substr(0, 2) + (parameters.contains("userid") ? " with id" : ""));
    } else if (!parameters.contains("amount")) {
      reports.push_back(event.name);
    }
  }
  EXPECT_THAT(reports, testing::ElementsAre("00", "01 with id", "APP_LAUNCHED", "02 with id", "SESSION_CONNECT"));
  EXPECT_EQ(Scenes::ActiveName(), "2_Main");
  // Each also holds for an empty list, so this error is allowed, not required.
  EXPECT_THAT(TakeErrors(), testing::Each("Notification Created"));
}

}  // namespace
}  // namespace raxen
