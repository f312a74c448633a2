#pragma once

#include "engine/scene/component.h"

namespace raxen {

/// The base of the game's components: short ways to the place and the visibility of their object.
class GameBehaviour : public Component {
 public:
  Vec3 Position() const { return Object().Position(); }
  void SetPosition(Vec3 position) { Object().SetPosition(position); }

  bool ActiveInHierarchy() const { return Object().ActiveInHierarchy(); }

  /// Sets the object's own flag only if it does not look that way already. Hiding an object under a hidden parent
  /// therefore changes nothing: it shows again with the parent.
  void SafeSetActive(bool value) {
    if (ActiveInHierarchy() != value) Object().SetActive(value);
  }
};

}  // namespace raxen
