/*
 * Carries a monster's hits to the hero and plays its death effect. An attack scales the Damage
 * stat and goes through the owner's Strike, while AimMissile only adjusts the skeleton and has to
 * come before the hit's animation. The death effect is passed on to a container on a child object,
 * if there is one.
 */
#include "battle/characters/monster_abilities.h"

#include <algorithm>

#include "battle/battles/battle_manager.h"
#include "battle/characters/animation_ability.h"
#include "battle/characters/player_object.h"
#include "engine/particles/particle_effect.h"
#include "engine/skeleton/skeleton_renderer.h"

namespace raxen {

void MonsterAttackAbility::Init() {
  CharacterAbility::Init();
  if (_playerObject == nullptr) _playerObject = BattleManager::Instance().PlayerObject();
}

double MonsterAttackAbility::GetDamage() const { return _onwerObject->Stat[Enum_StatType::Damage]; }

void MonsterAttackAbility::AimMissile() {
  // The animations are made for a hero at this distance, and the flight takes all of it but the two bodies.
  constexpr float kAnimatedDistance = 8;
  constexpr float kBodies = 1.5f;
  SkeletonRenderer& model = _onwerObject->GetAbility<AnimationAbility>()->Animation();
  if (model.Figure().Data().FindBone("shot") == SkeletonData::kNone) return;
  // Positive while the hero stands to the left; dividing by the scale turns the distance into the
  // model's own units.
  const float distance =
      (model.Object().Position().x - _playerObject->Object().Position().x) / model.Object().LocalScale().x;
  // At distance 8 the factor is 6.5 / 6.5 = 1 and the animation keeps its full travel; at 4.75 it
  // is 0.5. At 1.5 or less, or with the hero on the other side, it is 0, never negative.
  model.Figure().SetBoneTravel("shot", std::max(0.0f, distance - kBodies) / (kAnimatedDistance - kBodies));
}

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
  // The bone is read at the moment of the call, so the effect appears where the current pose has
  // it.
  _vfxContainer->PlayDeathVFX(_onwerObject->GetAbility<AnimationAbility>()->BonePosition("FX_death"), scale);
}

}  // namespace raxen
