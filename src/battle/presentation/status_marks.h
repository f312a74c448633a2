#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace raxen {

class AnimationAbility;
class BuffAbility;
class CharacterObject;

/// Shows what ails the fighter on its object: stars while he is stunned, bubbles while he is poisoned, and so on.
class StatusMarks final : public Component {
 protected:
  void OnStart() override;

 private:
  void OnLateFrame() override;

  const CharacterObject* _fighter = nullptr;
  const BuffAbility* _buffs = nullptr;
  const AnimationAbility* _animation = nullptr;
  /// One hidden effect for each kind of mark.
  std::vector<SceneObject*> _marks;
};

}  // namespace raxen
