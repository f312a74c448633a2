/*
 * Fills a buff with effects, merges a newer buff of the same id into it, and counts its time down.
 * Both ways of merging share one helper and differ in the function that combines two values.
 */
#include "battle/skills/buff.h"

#include <algorithm>
#include <functional>

namespace raxen {

Buff::Buff(int id, float remainTime, bool stackable, int maxStackCount)
    : IsStackable(stackable),
      IsInfiniteBuff(remainTime < 0),
      RemainTime(remainTime),
      _buffID(id),
      _maxStackCount(maxStackCount) {}

Buff& Buff::AddStatusEffect(Enum_Good_Status_Effect effect, double value) {
  HaveBuff = true;
  GoodEffects[effect] = value > 0 ? value : 1;
  return *this;
}

Buff& Buff::AddStatusEffect(Enum_Bad_Status_Effect effect, double value) {
  HaveDebuff = true;
  BadEffects[effect] = value > 0 ? value : 1;
  return *this;
}

template <class Merge>
void Buff::MergeHeldEffects(const Buff& other, Merge merge) {
  // With 20 held and 30 coming, a refresh gives 30 and a stack 50. An effect that is not held
  // stays 0, whatever the other buff brings.
  const auto ifHeld = [merge](double own, double theirs) { return own > 0 ? merge(own, theirs) : 0; };
  GoodEffects.MergeWith(other.GoodEffects, ifHeld);
  BadEffects.MergeWith(other.BadEffects, ifHeld);
}

void Buff::RefreshBuff(const Buff& newBuff) {
  RemainTime = std::max(RemainTime, newBuff.RemainTime);
  MergeHeldEffects(newBuff, std::ranges::max);
}

void Buff::StackBuff(const Buff& buff) {
  // The time is renewed before the limit is checked, so a buff with full stacks can still be
  // prolonged.
  RemainTime = std::max(RemainTime, buff.RemainTime);
  if (CurrentStackCount >= _maxStackCount) return;
  MergeHeldEffects(buff, std::plus{});
  ++CurrentStackCount;
}

bool Buff::CheckBuffEnd(float dt) {
  if (IsInfiniteBuff) return false;
  RemainTime -= dt;
  return RemainTime <= 0;
}

}  // namespace raxen
