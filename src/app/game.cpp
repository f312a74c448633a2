#include "app/game.h"

#include <fmt/core.h>

#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

#include "app/scenes.h"
#include "app/wiring.h"
#include "engine/audio/audio_device.h"
#include "engine/core/random.h"
#include "engine/platform/clock.h"
#include "engine/platform/device.h"
#include "engine/platform/host.h"
#include "engine/platform/input.h"
#include "engine/platform/user_folder.h"
#include "engine/platform/window.h"
#include "engine/render/frame_painter.h"
#include "engine/render/gpu.h"
#include "engine/scene/scenes.h"
#include "engine/storage/storage.h"
#include "online/online_services.h"

namespace raxen {

Game::Game(const Clock& clock, const GameSetup& setup) : _engine(clock) {
  if (Storage::Open(setup.dataFolder) == Storage::OpenResult::InUse) {
    throw std::runtime_error("Raxen is already running; close it first.");
  }
  Random::Seed(setup.seed);
  OnlineServices::BeforeFirstScene(clock);
  WirePorts();
  RegisterScenes();
  if (setup.prepare) setup.prepare();
}

void Game::LoadStartUpScene() {
  Scenes::LoadNow(kStartUpScene);
  // Painted to nowhere, its first frame looks up what is looked up as it is first drawn, such as a figure's pictures,
  // and tells which pictures it draws from, those too that grow from nothing. Other pages of their atlases are not
  // worth reading yet.
  struct : DrawTarget {
    void Submit(const DrawCall& call) override {
      drawn.insert(drawn.end(), call.textures.begin(), call.textures.end());
    }
    void Skip(const Texture& texture) override { drawn.push_back(&texture); }
    std::vector<const Texture*> drawn;
  } nowhere;
  FramePainter(nowhere).Paint();
  Gpu::ReadAhead(nowhere.drawn);
  _isStartUpLoaded = true;
}

void Game::Start() {
  if (!_isStartUpLoaded) Scenes::LoadNow(kStartUpScene);
  OnlineServices::AfterFirstScene();
}

int PlayInWindow(const std::string& name, const std::function<void()>& prepare) {
  try {
    const SystemClock clock;
    const auto detectAndPrepare = [&] {
      Device::Detect();
      if (prepare) prepare();
    };
    const std::string dataFolder = UserDataFolder("Emberfox", name);
    // Making the window takes longer than loading the start-up screen, whose pictures are then read meanwhile too.
    WindowOpening window(name, Screen::kDefaultSize);
    Game game(clock, {dataFolder, std::random_device()(), detectAndPrepare});
    game.LoadStartUpScene();
    Host host(game.GetEngine(), std::move(window), "icon");
    AudioDevice::Open();
    game.Start();
    host.Run();
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}

}  // namespace raxen
