#include "battle/characters/monster_abilities.h"

#include "battle/battles/battle_manager.h"
#include "battle/characters/animation_ability.h"
#include "battle/characters/player_object.h"
#include "engine/particles/particle_effect.h"

namespace raxen {

void MonsterAttackAbility::Init() {
  CharacterAbility::Init();
  if (_playerObject == nullptr) _playerObject = BattleManager::Instance().PlayerObject();
}

double MonsterAttackAbility::GetDamage() const { return _onwerObject->Stat[Enum_StatType::Damage]; }

bool MonsterAttackAbility::Attack(float damageValue) {
  return _onwerObject->Strike(*_playerObject, {GetDamage() * damageValue, Enum_DamageType::Normal});
}

void MonsterVFXContainer::PlayDeathVFX(Vec3 position, float scale) {
  if (_deathParticle == nullptr) return;
  _deathParticle->Object().SetPosition(position);
  _deathParticle->Object().SetLocalScale({scale, scale});
  _deathParticle->Play();
}

void MonsterVFXAbility::Init() {
  CharacterAbility::Init();
  if (_vfxContainer == nullptr) _vfxContainer = Object().GetComponentInChildren<MonsterVFXContainer>();
}

void MonsterVFXAbility::PlayDeathVFX(float scale) {
  if (_vfxContainer == nullptr) return;
  _vfxContainer->PlayDeathVFX(_onwerObject->GetAbility<AnimationAbility>()->BonePosition("FX_death"), scale);
}

}  // namespace raxen
