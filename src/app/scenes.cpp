#include "app/scenes.h"

#include "engine/scene/scenes.h"

namespace raxen {
namespace {

void BuildStartUpScene() {}

void BuildGameScene() {}

}  // namespace

void RegisterScenes() {
  Scenes::Register(kStartUpScene, BuildStartUpScene);
  Scenes::Register(kGameScene, BuildGameScene);
}

}  // namespace raxen
