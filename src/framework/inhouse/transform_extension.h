#pragma once

#include <string_view>

#include "engine/scene/scene_object.h"

namespace raxen {

/// Scene-tree operations that accept an object which is absent or already destroyed.
class TransformExtension {
 public:
  using Node = Handle<SceneObject>;

  static bool IsNull(const Node& target) { return !target; }

  /// Moves `target` under `parent`, if there is one, keeping its place in the world. False without a target.
  static bool InitTransform(const Node& target, const Node& parent) {
    if (target && parent) target->SetParent(parent.Get(), true);
    return !IsNull(target);
  }

  /// The descendant at a path of names joined with "/", or null.
  static SceneObject* FindTransform(const Node& target, std::string_view path) {
    return target ? target->Find(path) : nullptr;
  }
};

}  // namespace raxen
