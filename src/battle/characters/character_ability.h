#pragma once

#include "engine/scene/component.h"

namespace raxen {

class CharacterObject;

/// One side of a fighter's behaviour. The fighter on the same object runs its abilities each frame, in the order they
/// were added: first the early pass, then the main pass, and in the late step the late pass.
class CharacterAbility : public Component {
 public:
  /// Runs again whenever a pooled fighter is reused. An override calls this first.
  virtual void Init();

  virtual void EarlyProcessAbility() {}
  virtual void ProcessAbility(float /*deltaTime*/) {}
  virtual void LateProcessAbility() {}

 protected:
  CharacterObject* _onwerObject = nullptr;
};

}  // namespace raxen
