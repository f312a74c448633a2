#pragma once

#include "engine/scene/component.h"
#include "ui/kit/node_fwd.h"

namespace raxen {

class MonsterObject;

/// Fires damage numbers: the tweened trial ones at the world's origin, and the battle's own at a target.
class DamageTextTestCanvas final : public Component {
 public:
  explicit DamageTextTestCanvas(class MonsterObject& target) : MonsterObject(&target) {}

  void Layout(kit::Node root);

  void OnClickNormalDamageText();
  void OnClickCriticalDamageText();
  void OnClickTestButton();

  class MonsterObject* MonsterObject;
  double Damage = 312738;
  float HeightOffset = 3;
  float WidthOffest = 2;

 private:
  void OnClickBack();
};

}  // namespace raxen
