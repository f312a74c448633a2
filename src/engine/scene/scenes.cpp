/*
 * Keeps a table of named scene builders and a queue of load requests, and runs each builder inside
 * World::Build so that a scene's objects come alive together.
 */
#include "engine/scene/scenes.h"

#include <map>

#include "engine/core/per_run.h"
#include "engine/scene/world.h"

namespace raxen {
namespace {

struct SceneState {
  std::map<std::string, Action> builders;
  std::vector<std::pair<std::string, SceneLoad>> requested;
  std::string active;
};

SceneState& State() { return PerRun<SceneState>(); }

}  // namespace

void Scenes::Register(std::string name, Action build) { State().builders[std::move(name)] = std::move(build); }

void Scenes::Load(std::string name, SceneLoad mode) { State().requested.emplace_back(std::move(name), mode); }

void Scenes::LoadNow(const std::string& name, SceneLoad mode) {
  const auto builder = State().builders.find(name);
  if (builder == State().builders.end()) return Log::Error("there is no scene named " + name);
  if (mode == SceneLoad::Replace) {
    // Comes after the lookup, so an unknown name leaves the present scene standing.
    World::Get().DestroyScene(false);
    State().active = name;
  }
  Guarded([&] { World::Build(builder->second); });
}

const std::string& Scenes::ActiveName() { return State().active; }

bool Scenes::LoadRequested() {
  // Emptied before the loop: a builder that calls Load fills the new list, which waits for the
  // next call.
  const auto requested = std::exchange(State().requested, {});
  for (const auto& [name, mode] : requested) LoadNow(name, mode);
  return !requested.empty();
}

}  // namespace raxen
