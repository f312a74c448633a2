#pragma once

#include "framework/object_pool.h"

namespace raxen {

/// Loot that is thrown up, lies on the ground for a moment and then flies to the hero.
class DropItem final : public GameBehaviour {
 public:
  void Drop(float x, float y);

 private:
  Task<> FallAndCollect();
  Task<> FlyObject(float flyTime);
  Vec2 GetBezierPosition(float t) const;

  Vec2 _startPosition;
  Vec2 _endPosition;
  Vec2 _bezierPoint;
};

class DropItemFactory final : public ObjectPool<DropItemFactory, DropItem> {
 public:
  void Drop(Vec3 startPosition);

 private:
  void OnAttach() override;
};

}  // namespace raxen
