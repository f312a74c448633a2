/*
 * Keeps a fighter's list of buffs and two tables with the sum of each effect over that list.
 * Adding, removing and clearing all end by rebuilding the tables, and the queries for effects and
 * stats read only those. Each tick deals poison first and then counts the buffs down, ending the
 * spent ones through the owner.
 */
#include "battle/skills/buff_ability.h"

#include <algorithm>
#include <functional>

#include "battle/characters/character_object.h"

namespace raxen {

namespace {

using Good = Enum_Good_Status_Effect;
using Bad = Enum_Bad_Status_Effect;

}  // namespace

void BuffAbility::Init() {
  CharacterAbility::Init();
  ClearAllBuff();
}

void BuffAbility::AddBuff(const Buff& buff) {
  const auto held = std::ranges::find(_buffs, buff.BuffID(), &Buff::BuffID);
  if (held == _buffs.end()) {
    _buffs.push_back(buff);
  } else if (held->IsStackable) {
    // The buff already held decides between stacking and refreshing, not the new one.
    held->StackBuff(buff);
  } else {
    held->RefreshBuff(buff);
  }
  RefreshEffectDictionary();
}

void BuffAbility::RemoveBuff(int buffID) {
  std::erase_if(_buffs, [buffID](const Buff& buff) { return buff.BuffID() == buffID; });
  RefreshEffectDictionary();
}

void BuffAbility::ClearAllBuff() {
  _buffs.clear();
  RefreshEffectDictionary();
}

// Sums start again from zero, because a merge can change values inside a held buff. Two buffs of
// 20 and 15 percent read as 35.
void BuffAbility::RefreshEffectDictionary() {
  _goodEffectDict = {};
  _badEffectDict = {};
  for (const Buff& buff : _buffs) {
    _goodEffectDict.MergeWith(buff.GoodEffects, std::plus{});
    _badEffectDict.MergeWith(buff.BadEffects, std::plus{});
  }
}

void BuffAbility::ProcessAbility(float deltaTime) {
  // Poison goes before the countdown, so a buff that ends in this frame can still deal its damage.
  TickPoison(deltaTime);
  // Going from the back, a removal moves only entries that have already been counted down. Going
  // forward would skip the one after it.
  for (size_t i = _buffs.size(); i-- > 0;) {
    if (_buffs[i].CheckBuffEnd(deltaTime)) _onwerObject->RemoveBuff(_buffs[i].BuffID());
  }
}

void BuffAbility::TickPoison(float deltaTime) {
  // The timer runs without poison too, so the first damage of a new poison can come at any point
  // within about a second.
  _poisonTimer += deltaTime;
  if (_poisonTimer <= 1) return;
  // Taking off 1 rather than resetting keeps the remainder: 1.02 becomes 0.02, and the pace does
  // not drift.
  _poisonTimer -= 1;
  if (IsActivateStatusEffect(Bad::Poison)) {
    _onwerObject->TryTakeHit(_badEffectDict[Bad::Poison], Enum_DamageType::Poison, nullptr);
  }
}

int BuffAbility::BuffCount() const { return static_cast<int>(std::ranges::count_if(_buffs, &Buff::HaveBuff)); }

int BuffAbility::DeBuffCount() const { return static_cast<int>(std::ranges::count_if(_buffs, &Buff::HaveDebuff)); }

int BuffAbility::GetFirstBuffID() const {
  const auto first = std::ranges::find_if(_buffs, &Buff::HaveBuff);
  return first != _buffs.end() ? first->BuffID() : -1;
}

double BuffAbility::GetDamageBuffValue() const {
  // The result can be negative: 20 up and 30 down give -10.
  return _goodEffectDict[Good::IncreaseDamage] - _badEffectDict[Bad::ReduceDamage];
}

double BuffAbility::GetCriticalChanceBuffValue() const {
  return _goodEffectDict[Good::IncreaseCriticalChance] - _badEffectDict[Bad::ReduceCriticalChance];
}

double BuffAbility::GetAttackSpeedBuffValue() const {
  return _goodEffectDict[Good::IncreaseAttackSpeed] - _badEffectDict[Bad::ReduceAttackSpeed];
}

double BuffAbility::GetMoveSpeedBuffValue() const {
  return _goodEffectDict[Good::IncreaseMoveSpeed] - _badEffectDict[Bad::ReduceMoveSpeed];
}

double BuffAbility::GetHitDamagePercent() const {
  // Here the harmful effect counts as plus, so a positive result means that the fighter takes more
  // damage.
  return _badEffectDict[Bad::IncreaseHitDamage] - _goodEffectDict[Good::ReduceHitDamage];
}

}  // namespace raxen
