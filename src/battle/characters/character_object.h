#pragma once

#include <vector>

#include "battle/characters/character_ability.h"
#include "battle/characters/character_list.h"
#include "battle/characters/damage_type.h"
#include "framework/object_multi_pool.h"
#include "gamedata/save/stat.h"

namespace raxen {

class Buff;

/// A fighter: a stat sheet, health, and the ability components on its object, which make up its behaviour.
class CharacterObject : public MultiPoolItem {
 public:
  bool IsAlive() const { return _alive; }
  bool IsDeath() const { return !_alive; }
  void SetAlive(bool isAlive) { _alive = isAlive; }

  /// Alive and on the field. A monster that a battle has put away is hidden without having died.
  bool IsTargetable() const { return _alive && IsActiveAndEnabled(); }

  /// Points for a monster, and a fraction of his Health stat for the hero.
  double CurrentHealth() const { return _currentHealth; }

  /// From 1 at full health to 0, or below after an overkill.
  virtual float HealthPercent() const;

  /// The middle of the body, where effects are placed.
  virtual Vec3 PositionCenter();

  /// Takes the sheet, if one is given, and makes the fighter alive. Health is not touched.
  void Init(const class Stat* stat);

  /// The first ability that is a T, or null. This is a search: what runs every frame keeps the result.
  template <class T>
  T* GetAbility() {
    if (!_abilitiesCached) CacheAbilities();
    for (CharacterAbility* ability : _abilities) {
      if (T* found = dynamic_cast<T*>(ability)) return found;
    }
    return nullptr;
  }

  virtual void CacheAbilities();
  virtual void InitAbilities();

  /// The attacker's hook after a hit of his was taken.
  virtual void OnAttack(CharacterObject& /*target*/, double /*damage*/, Enum_DamageType /*damageType*/) {}

  /// Returns whether the hit was taken. `from` is null for poison and other hits with no attacker.
  virtual bool TryTakeHit(double damage, Enum_DamageType damageType, CharacterObject* from);

  /// Hits `target` and, if it takes the hit, runs OnAttack.
  bool Strike(CharacterObject& target, DamageData hit);

  /// Dies without a hit.
  void Death();

  /// Not alive and hidden, which hands a monster back to its pool.
  virtual void Kill();

  /// A buff with a harmful effect may be resisted, by the DebuffReduce stat.
  void AddBuff(const Buff& buff);
  void RemoveBuff(int buffID);

  /// Removes the first beneficial buff, if there is one.
  void RemoveBuff();

  virtual void RefreshStat() {}

  class Stat Stat;

  /// The child that carries the skeleton.
  SceneObject* Model = nullptr;

 protected:
  virtual void OnInit() {}
  virtual void OnTakeHit(double /*damage*/, Enum_DamageType /*damageType*/, CharacterObject* /*from*/) {}
  virtual void OnDeath() {}

  void OnFrame() override;
  void OnLateFrame() override;

  bool _alive = true;
  double _currentHealth = 1;

 private:
  std::vector<CharacterAbility*> _abilities;
  bool _abilitiesCached = false;
};

}  // namespace raxen
