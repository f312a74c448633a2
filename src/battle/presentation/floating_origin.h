#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace raxen {

/// Keeps the fight near the world's origin. A hero who runs for weeks would get so far that floats could no longer
/// tell one pixel from the next, so now and then everything is moved back by the same distance, which nobody sees.
class FloatingOrigin final : public Component {
 public:
  /// Floats are still exact to a fiftieth of a pixel out here.
  static constexpr float kShiftDistance = 2048;

  /// What is moved: an object itself, or each of the children that a pool has or will have.
  void Carry(SceneObject& object) { _objects.push_back(&object); }
  void CarryChildrenOf(SceneObject& parent) { _parents.push_back(&parent); }

 private:
  void OnLateFrame() override;

  std::vector<SceneObject*> _objects;
  std::vector<SceneObject*> _parents;
};

}  // namespace raxen
