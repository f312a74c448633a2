/*
 * Gives the four equipment sets their effect in battle. PlayerSkillManager calls OnAttack or OnHit
 * on the one equipped set skill, which rolls its chance or counts the hit, changes buffs where it
 * has any, and shows its effect where it happened. Just the first of them uses the cooldown.
 */
#include "battle/skills/set_skills.h"

#include <algorithm>

#include "battle/characters/player_object.h"
#include "battle/skills/buff.h"
#include "framework/util_code.h"

namespace raxen {

namespace {

constexpr int kDispelChance = 20;

constexpr int kResolveBuff = 102;
constexpr float kResolveTime = 7;
constexpr int kMostResolve = 50;

constexpr int kFlameChance = 15;

constexpr int kVenomChance = 20;
constexpr int kVenomBuff = 104;
constexpr float kVenomTime = 5;
constexpr int kMostVenomStacks = 10;
constexpr float kVenomShareOfDamage = 0.7f;

}  // namespace

void EquipmentSetSkill1::OnAttack(CharacterObject& characterObject) {
  // No chance is rolled while the cooldown runs, and a failed roll does not start it.
  if (!IsSkillEnable() || !UtilCode::GetChance(kDispelChance)) return;
  characterObject.RemoveBuff();
  ResetCoolDownTimer();
  PlayVFXAt(characterObject.Position());
}

void EquipmentSetSkill2::OnHit(CharacterObject* from) {
  // The first hit from a new attacker just sets the count to 0. Three hits from one attacker give
  // no buff, then 1, then 2; a hit from another starts over, while the buff already given runs out
  // by itself.
  if (from != _lastTarget) {
    _lastTarget = from;
    _count = 0;
    return;
  }
  // At 50 the count stays, but further hits still renew the buff's time.
  _count = std::min(_count + 1, kMostResolve);
  _playerObject->AddBuff(Buff(kResolveBuff, kResolveTime, false, 1)
                             .AddStatusEffect(Enum_Good_Status_Effect::IncreaseDamage, _count)
                             .AddStatusEffect(Enum_Good_Status_Effect::IncreaseCriticalDamage, _count));
  PlayVFXAt(_playerObject->Position());
}

void EquipmentSetSkill3::OnAttack(CharacterObject& characterObject) {
  if (UtilCode::GetChance(kFlameChance)) PlayVFXAt(characterObject.Position());
}

void EquipmentSetSkill4::OnAttack(CharacterObject& characterObject) {
  if (!UtilCode::GetChance(kVenomChance)) return;
  // Taken from the Damage stat at this moment, not from a roll: 200 gives 140. Later changes to
  // the hero do not alter this number.
  const double poison = _playerObject->Stat[Enum_StatType::Damage] * kVenomShareOfDamage;
  characterObject.AddBuff(
      Buff(kVenomBuff, kVenomTime, true, kMostVenomStacks).AddStatusEffect(Enum_Bad_Status_Effect::Poison, poison));
  PlayVFXAt(characterObject.Position());
}

}  // namespace raxen
