/*
 * Defines what the start-up scene and the game scene are built of, and registers each build under
 * its name, so that Scenes can load it by that name.
 */
#include "app/scenes.h"

#include "battle/battle_scene.h"
#include "engine/scene/scenes.h"
#include "framework/asset_manager.h"
#include "framework/sound_manager.h"
#include "gamedata/save/data_scenes.h"
#include "online/online_services.h"
#include "ui/game_ui.h"
#include "ui/kit/node.h"
#include "ui/screens/init/init_scene.h"

namespace raxen {
namespace {

void BuildStartUpScene() {
  AddBootDataManagers();
  OnlineServices::AddManagers(&MakeOfflineNotice());
  kit::MakeCanvas("InitCanvas", kit::Layer::Hud).Part<InitScene>();
}

void BuildGameScene() {
  SceneObject::Create("SoundManager").AddComponent<SoundManager>();
  SceneObject::Create("AssetManager").AddComponent<AssetManager>();
  AddGameDataManagers();
  // Without an argument this builds the hero with AddPlayer.
  BuildBattleScene();
  BuildGameUi();
}

}  // namespace

void RegisterScenes() {
  Scenes::Register(kStartUpScene, BuildStartUpScene);
  Scenes::Register(kGameScene, BuildGameScene);
}

}  // namespace raxen
