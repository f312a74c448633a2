#pragma once

#include <array>
#include <cstddef>
#include <optional>

namespace raxen {

enum class Enum_Good_Status_Effect : int {
  Invincible = 0,
  IgnoreDamagePercent = 1,
  ReduceHitDamage = 2,
  IgnoreDeBuff = 3,
  IncreaseDamage = 4,
  IncreaseSkillDamage = 5,
  IncreaseAttackSpeed = 6,
  IncreaseCriticalChance = 7,
  IncreaseCriticalDamage = 8,
  IncreaseMoveSpeed = 9,
  IncreaseHealthSteal = 10,
  ReflectHitDamage = 11,
};

enum class Enum_Bad_Status_Effect : int {
  Silence = 0,
  Poison = 1,
  Binding = 2,
  IncreaseHitDamage = 3,
  ReduceCriticalChance = 4,
  ReduceAttackSpeed = 5,
  ReduceDamage = 6,
  ReduceMoveSpeed = 7,
  Stun = 8,
};

/// A value for each effect of one enumeration, up to `kLast`. Values are above 0; an effect that is absent reads 0.
/// Passive skills make buffs at every swing, so this is an array and not a map.
template <auto kLast>
class EffectValues {
 public:
  using Effect = decltype(kLast);

  double& operator[](Effect effect) { return _values.at(static_cast<size_t>(effect)); }
  double operator[](Effect effect) const { return _values.at(static_cast<size_t>(effect)); }

  /// Makes each value `merge(own, other)`.
  template <class Merge>
  void MergeWith(const EffectValues& other, Merge merge) {
    for (size_t i = 0; i < _values.size(); ++i) _values[i] = merge(_values[i], other._values[i]);
  }

 private:
  std::array<double, static_cast<size_t>(kLast) + 1> _values{};
};

using GoodEffectValues = EffectValues<Enum_Good_Status_Effect::ReflectHitDamage>;
using BadEffectValues = EffectValues<Enum_Bad_Status_Effect::Stun>;

/// A bundle of status effects with a duration. Percentages are whole percents, and Poison is damage a second. A fighter
/// holds one buff of each id: another of the same id merges into it.
class Buff {
 public:
  /// A negative time makes the buff last until it is removed.
  Buff(int id, float remainTime, bool stackable, int maxStackCount);

  /// A value of 0 or less is stored as 1, which switches a flag on.
  Buff& AddStatusEffect(Enum_Good_Status_Effect effect, double value);
  Buff& AddStatusEffect(Enum_Bad_Status_Effect effect, double value);

  /// Both keep the longer time, and touch only the effects that this buff has: the first keeps the larger value, the
  /// second adds the values up while stacks are left.
  void RefreshBuff(const Buff& newBuff);
  void StackBuff(const Buff& buff);

  /// Counts `dt` off, and returns whether the buff has run out.
  bool CheckBuffEnd(float dt);

  /// Returns whether there was a stack to take.
  bool ConsumeBuffStack() { return CurrentStackCount-- > 0; }

  int BuffID() const { return _buffID; }

  bool HaveDebuff = false;
  bool HaveBuff = false;
  GoodEffectValues GoodEffects;
  BadEffectValues BadEffects;
  bool IsStackable;
  int CurrentStackCount = 1;
  bool IsInfiniteBuff;
  float RemainTime;

 private:
  template <class Merge>
  void MergeHeldEffects(const Buff& other, Merge merge);

  int _buffID;
  int _maxStackCount;
};

}  // namespace raxen
