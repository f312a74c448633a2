#pragma once

namespace raxen {

/// The kind of one hit. It travels with the damage, and picks the style of the number and of the hit effect.
enum class Enum_DamageType : int {
  Normal = 0,
  Critical = 1,
  SuperCritical = 2,
  RaxenNormal = 3,
  RaxenCritical = 4,
  Poison = 5,
  PlayerHit = 6,
  Random = 7,
};

/// One roll of the hero's damage.
struct DamageData {
  double damage = 0;
  Enum_DamageType type = Enum_DamageType::Normal;
};

}  // namespace raxen
