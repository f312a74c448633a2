/*
 * Turns the hero's stats into hits, struck at once or after a delay. Each hit first rolls its kind
 * and then works out its value, where a critical builds on the normal damage and a super critical
 * on the critical one. The Raxen stats come in through RaxenStat, which needs the ability that
 * Init looks up.
 */
#include "battle/characters/player_attack_ability.h"

#include "battle/battles/battle_manager.h"
#include "battle/characters/character_object.h"
#include "battle/characters/raxen_ability.h"
#include "engine/async/waits.h"
#include "framework/util_code.h"

namespace raxen {

void PlayerAttackAbility::Init() {
  CharacterAbility::Init();
  _raxenAbility = _onwerObject->GetAbility<RaxenAbility>();
}

bool PlayerAttackAbility::Attack(CharacterObject& target) { return _onwerObject->Strike(target, GetDamageData()); }

void PlayerAttackAbility::DelayAttack(CharacterObject& target, float delay) {
  if (delay <= 0) {
    Attack(target);
  } else {
    StartRoutine(AttackLater(&target, delay));
  }
}

Task<> PlayerAttackAbility::AttackLater(CharacterObject* target, float delay) {
  // Noted before the wait, so that a hit planned in one battle cannot land in the next.
  const int battleID = BattleManager::Instance().BattleID();
  co_await WaitSeconds(delay);
  if (target->IsTargetable() && BattleManager::Instance().BattleID() == battleID) Attack(*target);
}

DamageData PlayerAttackAbility::GetDamageData() const {
  using enum Enum_DamageType;
  // Super critical is rolled first and wins. With chances of 0.1 and 0.5, a tenth of the hits are
  // super critical, 45 % critical and 45 % normal.
  const Enum_DamageType type = IsSuperCritical() ? SuperCritical : IsCritical() ? Critical : Normal;
  return {GetDamageValue(type), type};
}

bool PlayerAttackAbility::IsSuperCritical() const { return RollCritical(Enum_StatType::SuperCriticalChance); }

bool PlayerAttackAbility::IsCritical() const { return RollCritical(Enum_StatType::CriticalChance); }

bool PlayerAttackAbility::RollCritical(Enum_StatType chance) const {
  // The Raxen bonus raises both kinds of chance. Stats are fractions and GetChance takes percent:
  // 0.25 + 0.1 is rolled as 35.
  const double fraction = _onwerObject->Stat[chance] + RaxenStat(Enum_StatType::RaxenCriticalChance, 0);
  return UtilCode::GetChance(static_cast<float>(fraction * 100));
}

double PlayerAttackAbility::GetDamageValue(Enum_DamageType type) const {
  if (type == Enum_DamageType::SuperCritical) return GetSuperCriticalDamageValue();
  if (type == Enum_DamageType::Critical) return GetCriticalDamageValue();
  return GetNormalDamageValue();
}

double PlayerAttackAbility::GetNormalDamageValue() const {
  return _onwerObject->Stat[Enum_StatType::Damage] * RaxenStat(Enum_StatType::RaxenDamage, 1);
}

double PlayerAttackAbility::GetCriticalDamageValue() const {
  return GetNormalDamageValue() *
         (1 + _onwerObject->Stat[Enum_StatType::CriticalDamage] + RaxenStat(Enum_StatType::RaxenCriticalDamage, 0));
}

double PlayerAttackAbility::GetSuperCriticalDamageValue() const {
  // With Damage 100, CriticalDamage 0.5 and SuperCriticalDamage 1, outside Raxen mode, a normal
  // hit is 100, a critical 150 and a super critical 300.
  return GetCriticalDamageValue() * (1 + _onwerObject->Stat[Enum_StatType::SuperCriticalDamage]);
}

float PlayerAttackAbility::GetAttackSpeed() const {
  return static_cast<float>(_onwerObject->Stat[Enum_StatType::AttackSpeed] *
                            RaxenStat(Enum_StatType::RaxenAttackSpeed, 1));
}

double PlayerAttackAbility::RaxenStat(Enum_StatType type, double otherwise) const {
  // `otherwise` has to be neutral for the formula: 1 where the stat is a factor, 0 where it is
  // added.
  return _raxenAbility->IsRaxenMode() ? _onwerObject->Stat[type] : otherwise;
}

}  // namespace raxen
