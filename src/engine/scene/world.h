#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/type_name.h"
#include "engine/scene/component.h"

namespace raxen {

/// All scene objects of the run, and the keeper of their components' lives: creation, activation, start, the repeated
/// steps and destruction, always in the same order.
class World {
 public:
  ~World();

  static std::span<SceneObject* const> Roots() { return Get()._roots; }

  /// Runs `build` with every step held back, so that the objects it makes are whole before any of them is created.
  static void Build(const std::function<void()>& build);

  /// Makes a copy of an object template, named after T unless the template renames it.
  template <class T>
  static T& Instantiate(const Prefab<T>& prefab, SceneObject* parent) {
    T* made = nullptr;
    Build([&] { made = &prefab(SceneObject::Create(TypeName<T>(), parent)); });
    return *made;
  }

  /// The first T on an active object, or null. This walks the whole scene.
  template <class T>
  static T* Find(bool includeHidden = false) {
    for (const SceneObject* root : Roots()) {
      if (!includeHidden && !root->ActiveSelf()) continue;
      if (T* found = root->GetComponentInChildren<T>(includeHidden)) return found;
    }
    return nullptr;
  }

  /// Changes whenever an object or component is added, moved in the tree, shown, hidden or destroyed.
  static uint64_t TreeVersion() { return Get()._treeVersion; }

 private:
  friend class Component;
  friend class Engine;
  friend class SceneObject;
  friend class Scenes;

  static World& Get();

  /// Brings the active-in-hierarchy flags below `object` up to date, then runs the steps that follow from that.
  void UpdateActivity(SceneObject& object);
  void UpdateFlags(SceneObject& object);

  /// Runs whichever of creation, activation and deactivation is due, now or when the build ends.
  void Settle(Component& component);
  void SettleFrom(size_t first);
  void SettleNow(Component& component);

  void Unlist(Component& component, Component::Step step);
  void RunStarts();
  void RunStep(Component::Step step);
  void ForEachActive(const std::function<void(Component&)>& visit);

  void DestroyScene(bool includeKept);
  void DestroyDoomed();
  void DestroyNow(SceneObject& object);
  static void ExpireHandlesBelow(SceneObject& object);

  std::vector<SceneObject*> _roots;
  /// Active components in the order they were activated; one that left is null until the list is next walked.
  std::array<std::vector<Component*>, Component::kStepCount> _stepLists;
  std::vector<Handle<Component>> _unstarted;
  /// A stack of components waiting to be settled: callbacks re-enter, and each level works on its own top part.
  std::vector<Component*> _unsettled;
  std::vector<Handle<SceneObject>> _doomed;
  int _buildDepth = 0;
  uint64_t _treeVersion = 0;
};

}  // namespace raxen
