#pragma once

#include "battle/characters/character_ability.h"
#include "battle/characters/damage_type.h"
#include "engine/core/signal.h"
#include "engine/tween/tween.h"

namespace raxen {

/// Walks a fighter along the ground.
class MovementAbility final : public CharacterAbility {
 public:
  Vec3 GetPosition() const { return Object().Position(); }
  void SetPosition(Vec3 position) { Object().SetPosition(position); }

  void MoveToRight(float dt, float speed);

  /// The hero's run: along his facing, at his MoveSpeed.
  void MoveToRight(float dt);

  /// A monster's walk: tilted with the ground, at its MoveSpeed.
  void MoveToLeft(float dt);
};

/// Lets a monster be pushed back, and may make it flinch at every hit.
class KnockbackAbility final : public CharacterAbility {
 public:
  explicit KnockbackAbility(bool flinches) : _flinches(flinches) {}

  void Init() override;

  /// Whether a hit breaks off what the monster does. A boss does not flinch, or the hero's blows would keep him from
  /// ever striking.
  bool Flinches() const { return _flinches; }

  /// Pushes the fighter `distance` away from the hero, taking `speed` seconds.
  void Knockback(float distance, float speed, float delay, Action onComplete);

  /// A hit does not move the monster: its flinch is an animation.
  void Knockback(Enum_DamageType /*damageType*/) {}

 private:
  bool _flinches;
  Tween _tweener;
};

}  // namespace raxen
