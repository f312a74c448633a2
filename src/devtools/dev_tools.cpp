#include "devtools/dev_tools.h"

#include "battle/battles/battle_manager.h"
#include "devtools/debug_panel.h"
#include "devtools/simulator/data_simulator_manager.h"
#include "devtools/skill_tool/tool_scenes.h"
#include "devtools/test_screens/test_screens.h"
#include "engine/scene/scenes.h"
#include "gamedata/save/offline_reward_manager.h"
#include "ui/kit/kit.h"
#include "ui/screens/init/init_scene.h"

namespace raxen {

namespace {

// A scene whose name holds "Tool" starts no battle by itself.
constexpr char kSkillToolScene[] = "SkillTool";
constexpr char kDamageTextToolScene[] = "DamageTextTool";

// These two are loaded on top of another scene.
constexpr char kSimulatorScene[] = "DataSimulatorSimple";
constexpr char kTestScreensScene[] = "TestScreens";

void ReplaceScene(const char* scene) {
  // The next scene would take the time played in this one for time away.
  OfflineRewardManager::Instance().SaveCurrentTime();
  Scenes::Load(scene);
}

/// A scene that is one canvas over everything but the debug panel.
template <class Screen>
void BuildOverlay() {
  kit::MakeCanvas(TypeName<Screen>() + "Canvas", kit::Layer::Tools).template Part<Screen>();
}

template <class Screen>
void Remove() {
  if (Screen* screen = World::Find<Screen>()) screen->Close();
}

}  // namespace

void InstallDevTools() {
  Scenes::Register(kSkillToolScene, BuildSkillToolScene);
  Scenes::Register(kDamageTextToolScene, BuildDamageTextToolScene);
  Scenes::Register(kSimulatorScene, BuildOverlay<DataSimulatorManager>);
  Scenes::Register(kTestScreensScene, BuildOverlay<TestScreens>);
  SceneObject::Create("DebugPanelHost").AddComponent<DebugPanelHost>().Object().KeepAcrossScenes();
}

void OpenSkillTool() { ReplaceScene(kSkillToolScene); }

void OpenDamageTextTool() { ReplaceScene(kDamageTextToolScene); }

void OpenSimulator() {
  Remove<DataSimulatorManager>();
  Scenes::Load(kSimulatorScene, SceneLoad::Additive);
}

void OpenTestScreens() {
  Remove<DataSimulatorManager>();
  if (World::Find<TestScreens>() != nullptr) return;
  ReturnToGame();
  Scenes::Load(kTestScreensScene, SceneLoad::Additive);
}

void ReturnToGame() {
  Remove<DataSimulatorManager>();
  Remove<TestScreens>();
  if (IsToolScene()) ReplaceScene(kMainScene);
}

}  // namespace raxen
