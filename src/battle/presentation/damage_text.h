#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "battle/characters/damage_type.h"
#include "framework/object_pool.h"

namespace raxen {

class Animator;
class WorldText;

/// A floating damage number. Its kind picks a state of assets/animators/damage_text.json, at whose end it hides. Every
/// state rises at the same pace and only shrinks once it has popped up, so numbers that were apart when they landed
/// stay apart.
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

  /// Where the figures are drawn now, in the world.
  Rect Footprint() const;
  /// Later numbers are drawn over earlier ones.
  int Order() const { return _order; }

  void Hide() { SafeSetActive(false); }

  void SetAnimationName(Enum_DamageType damageType);
  std::string_view AnimationName() const { return _animationName; }

 private:
  void OnCreate() override { InitComponent(); }
  void ShowAt(Vec3 position, double damage, Enum_DamageType damageType);

  std::string_view _animationName = "NormalDamageTextAnim";
  int _order = 0;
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

  /// Lifts a number that has just landed to the lowest place where it touches no other, at most a column of three
  /// high. While the column is full, the oldest number in it hides to make room.
  void Spread(DamageText& number);

  bool _useRandomPosition = true;
  // The other numbers shown, kept to spare an allocation at every blow.
  std::vector<DamageText*> _others;
  std::vector<float> _lifts;
};

}  // namespace raxen
