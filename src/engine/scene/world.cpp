/*
 * Drives the lives of components through a few work lists. A change in the tree updates the active
 * flags and pushes the affected components on _unsettled; settling them runs the creation and
 * activation callbacks and enters them in the step lists, which RunStep walks after the pending
 * starts. Callbacks may change the tree, so state is marked before they run, and lists that can
 * grow meanwhile are walked by index.
 */
#include "engine/scene/world.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"

namespace raxen {

World::~World() {
  for (SceneObject* root : _roots) ExpireHandlesBelow(*root);
  for (SceneObject* root : _roots) delete root;
}

World& World::Get() { return PerRun<World>(); }

void World::Build(const std::function<void()>& build) {
  World& world = Get();
  const size_t first = world._unsettled.size();
  const auto finish = [&] {
    // An inner build only lowers the depth: SettleFrom returns while it is above zero, and the
    // outermost build settles the components of both.
    --world._buildDepth;
    world.SettleFrom(first);
  };
  ++world._buildDepth;
  try {
    build();
  } catch (...) {
    // Without this a throwing build would leave the depth raised, and nothing would settle again.
    finish();
    throw;
  }
  finish();
}

void World::UpdateActivity(SceneObject& object) {
  ++_treeVersion;
  const size_t first = _unsettled.size();
  UpdateFlags(object);
  SettleFrom(first);
}

void World::UpdateFlags(SceneObject& object) {
  const bool active =
      object._activeSelf && !object._dying && (object._parent == nullptr || object._parent->_activeInHierarchy);
  // A child reads its parent's flag, so an unchanged flag ends the walk here.
  if (object._activeInHierarchy == active) return;
  object._activeInHierarchy = active;
  for (const auto& component : object._components) _unsettled.push_back(component.get());
  for (SceneObject* child : object._children) UpdateFlags(*child);
}

void World::Settle(Component& component) {
  _unsettled.push_back(&component);
  SettleFrom(_unsettled.size() - 1);
}

void World::SettleFrom(size_t first) {
  if (_buildDepth > 0) return;
  // With three entries waiting, a callback that shows one more component settles from 3 and cuts
  // the stack back to 3, so this loop goes on undisturbed.
  for (size_t i = first; i < _unsettled.size(); ++i) SettleNow(*_unsettled[i]);
  _unsettled.resize(first);
}

void World::SettleNow(Component& component) {
  if (!component._created && component._object->_activeInHierarchy) {
    component._created = true;
    Guarded([&] { component.OnCreate(); });
  }
  if (!component._object->_activeInHierarchy) component.StopAllRoutines();

  // Asked only now, because OnCreate may have hidden the object or disabled the component.
  const bool active = component.IsActiveAndEnabled();
  if (component._activated == active) return;
  component._activated = active;
  for (const auto step : {Component::kFixedStep, Component::kFrameStep, Component::kLateStep}) {
    if (!active) {
      Unlist(component, step);
    } else if (component._listed[step] == Component::kNotListed) {
      component._listed[step] = static_cast<int32_t>(_stepLists[step].size());
      _stepLists[step].push_back(&component);
    }
  }
  if (active && !component._started) _unstarted.push_back(&component);
  Guarded([&] { active ? component.OnActivate() : component.OnDeactivate(); });
}

void World::Unlist(Component& component, Component::Step step) {
  int32_t& index = component._listed[step];
  // Leaves a gap instead of erasing, which would shift the places that other components hold in
  // _listed and upset a RunStep under way.
  if (index >= 0) _stepLists[step][std::exchange(index, Component::kNotListed)] = nullptr;
}

void World::RunStarts() {
  for (size_t i = 0; i < _unstarted.size(); ++i) {
    Component* component = _unstarted[i].Get();
    // A component hidden before its start is dropped here and queued again by its next activation;
    // one queued twice starts once.
    if (component == nullptr || component->_started || !component->_activated) continue;
    component->_started = true;
    Guarded([&] { component->OnStart(); });
  }
  _unstarted.clear();
}

void World::RunStep(Component::Step step) {
  static constexpr void (Component::*kSteps[])() = {&Component::OnFixedStep, &Component::OnFrame,
                                                    &Component::OnLateFrame};
  // In a local: with its bounds check, g++ 12 miscompiles a call straight through the table's element.
  const auto run = kSteps[step];
  RunStarts();
  auto& list = _stepLists[step];
  int32_t kept = 0;
  for (Component* component : list) {
    if (component == nullptr) continue;
    // Closes the gaps: in [A, null, C], C moves to place 1 and its index follows, which Unlist
    // relies on.
    component->_listed[step] = kept;
    list[kept++] = component;
  }
  list.resize(kept);

  // What is activated from here on joins the list's end, and has its first step the next time.
  for (int32_t i = 0; i < kept; ++i) {
    if (Component* component = list[i]) Guarded([&] { (component->*run)(); });
  }
}

void World::ForEachActive(const std::function<void(Component&)>& visit) {
  std::vector<Component*> components;
  for (const SceneObject* root : _roots) root->Collect(components, false);
  for (Component* component : components) {
    if (component->_activated) Guarded([&] { visit(*component); });
  }
}

void World::DestroyScene(bool includeKept) {
  for (SceneObject* root : _roots) {
    if (includeKept || !root->_keptAcrossScenes) root->Destroy();
  }
  DestroyDoomed();
}

void World::DestroyDoomed() {
  for (size_t i = 0; i < _doomed.size(); ++i) {
    // Null when the object already went with a doomed ancestor.
    if (SceneObject* object = _doomed[i].Get()) DestroyNow(*object);
  }
  _doomed.clear();
}

void World::DestroyNow(SceneObject& object) {
  object._dying = true;
  UpdateActivity(object);
  for (Component* component : object.GetComponentsInChildren<Component>(true)) {
    if (component->_created) Guarded([&] { component->OnDestroy(); });
  }
  // Waits until the OnDestroy calls are over, so that they can still reach the dying objects
  // through handles.
  ExpireHandlesBelow(object);
  std::erase(object.Siblings(), &object);
  delete &object;
}

void World::ExpireHandlesBelow(SceneObject& object) {
  object.ExpireHandles();
  for (const auto& component : object._components) component->ExpireHandles();
  for (SceneObject* child : object._children) ExpireHandlesBelow(*child);
}

}  // namespace raxen
