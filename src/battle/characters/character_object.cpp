/*
 * Holds a fighter's life cycle: its abilities are gathered once from the object's components, then
 * run in passes each frame. Strike goes through the target's TryTakeHit, which lowers health and
 * may kill, and the attacker's OnAttack follows only if the hit was taken. A change of buffs ends
 * in RefreshStat, so that the stats can follow.
 */
#include "battle/characters/character_object.h"

#include "battle/characters/animation_ability.h"
#include "battle/skills/buff_ability.h"
#include "engine/platform/time.h"
#include "framework/util_code.h"

namespace raxen {

void CharacterAbility::Init() {
  if (_onwerObject == nullptr) _onwerObject = GetComponent<CharacterObject>();
}

float CharacterObject::HealthPercent() const {
  const double health = Stat[Enum_StatType::Health];
  // A sheet without health gives 0 instead of a division by zero.
  return health > 0 ? static_cast<float>(_currentHealth / health) : 0;
}

Vec3 CharacterObject::PositionCenter() {
  return Model->Position() + Vec3(0, GetAbility<AnimationAbility>()->Height() / 2);
}

void CharacterObject::Init(const class Stat* stat) {
  if (stat != nullptr) Stat = *stat;
  // Runs before _alive is set, so an override still sees the value from the former life.
  OnInit();
  _alive = true;
}

void CharacterObject::CacheAbilities() {
  _abilities.clear();
  for (const auto& component : Object().Components()) {
    if (auto* ability = dynamic_cast<CharacterAbility*>(component.get())) _abilities.push_back(ability);
  }
  // Marked first, since an ability's Init may look for another.
  _abilitiesCached = true;
  for (CharacterAbility* ability : _abilities) ability->Init();
}

void CharacterObject::InitAbilities() {
  // Gathering the abilities already initialises each of them, so the first call must not go on to
  // the loop below.
  if (!_abilitiesCached) return CacheAbilities();
  for (CharacterAbility* ability : _abilities) ability->Init();
}

bool CharacterObject::TryTakeHit(double damage, Enum_DamageType damageType, CharacterObject* from) {
  if (!_alive) return false;
  _currentHealth -= damage;
  // Death comes first, so at a killing blow OnTakeHit finds the fighter already dead.
  if (_currentHealth <= 0) Death();
  OnTakeHit(damage, damageType, from);
  return true;
}

bool CharacterObject::Strike(CharacterObject& target, DamageData hit) {
  if (!target.TryTakeHit(hit.damage, hit.type, this)) return false;
  OnAttack(target, hit.damage, hit.type);
  return true;
}

void CharacterObject::Death() {
  _alive = false;
  OnDeath();
}

void CharacterObject::Kill() {
  // OnDeath is not called, unlike in Death.
  _alive = false;
  SafeSetActive(false);
}

void CharacterObject::AddBuff(const Buff& buff) {
  // DebuffReduce is a fraction: 0.3 gives a 30 percent chance that the whole buff is dropped.
  if (buff.HaveDebuff && UtilCode::GetChance(static_cast<float>(Stat[Enum_StatType::DebuffReduce] * 100))) return;
  GetAbility<BuffAbility>()->AddBuff(buff);
  RefreshStat();
}

void CharacterObject::RemoveBuff(int buffID) {
  GetAbility<BuffAbility>()->RemoveBuff(buffID);
  RefreshStat();
}

void CharacterObject::RemoveBuff() {
  const BuffAbility& buffs = *GetAbility<BuffAbility>();
  if (buffs.BuffCount() > 0) RemoveBuff(buffs.GetFirstBuffID());
}

void CharacterObject::OnFrame() {
  const float deltaTime = Time::Delta();
  for (CharacterAbility* ability : _abilities) ability->EarlyProcessAbility();
  for (CharacterAbility* ability : _abilities) ability->ProcessAbility(deltaTime);
}

void CharacterObject::OnLateFrame() {
  for (CharacterAbility* ability : _abilities) ability->LateProcessAbility();
}

}  // namespace raxen
