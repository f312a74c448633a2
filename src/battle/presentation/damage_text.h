#pragma once

#include <cstdint>
#include <string_view>

#include "battle/characters/damage_type.h"
#include "framework/object_pool.h"

namespace raxen {

class Animator;
class WorldText;

/// A floating damage number. Its kind picks a state of assets/animators/damage_text.json, at whose end it hides.
class DamageText final : public GameBehaviour {
 public:
  /// Finds the animator and the text if it has not yet, and complains if it names no animation.
  void InitComponent();

  /// Over the hero: somewhere on the upper half of a body of that size, or else straight above it.
  void Show(Vec3 startPosition, float height, float width, double damage, Enum_DamageType damageType,
            bool useRandomPosition);

  /// Over a monster: at a fixed rise above `position`, and never scattered.
  void Show(Vec3 position, double damage, Enum_DamageType damageType, bool useRandomPosition);

  /// Raises the figures of this showing above the number's place, clear of others.
  void Lift(float height);

  void Hide() { SafeSetActive(false); }

  void SetAnimationName(Enum_DamageType damageType);
  std::string_view AnimationName() const { return _animationName; }

 private:
  void OnCreate() override { InitComponent(); }
  void ShowAt(Vec3 position, double damage, Enum_DamageType damageType);

  std::string_view _animationName = "NormalDamageTextAnim";
  Animator* _animator = nullptr;
  WorldText* _damageText = nullptr;
};

/// The pool of damage numbers.
class DamageTextFactory final : public ObjectPool<DamageTextFactory, DamageText> {
 public:
  /// For the hero, and for a monster.
  void Show(Vec3 startPosition, float height, float width, double damage, Enum_DamageType damageType);
  void Show(Vec3 position, double damage, Enum_DamageType damageType);

  void ToggleRandomPosition(bool isOn) { _useRandomPosition = isOn; }

 private:
  void OnAttach() override;

  bool _useRandomPosition = true;

  // One swing hits a group that stands close together, so the numbers of one frame are stacked.
  int64_t _stackFrame = -1;
  int _stackHeight = 0;
};

}  // namespace raxen
