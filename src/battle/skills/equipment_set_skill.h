#pragma once

#include "framework/game_behaviour.h"

namespace raxen {

class CharacterObject;
class ParticleEffect;
class PlayerObject;

/// The skill of a complete equipment set. PlayerSkillManager relays the hero's fight to the one that is equipped.
class EquipmentSetSkill : public GameBehaviour {
 public:
  void InitSkill(PlayerObject& playerObject) {
    _playerObject = &playerObject;
    InitCoolTime();
  }

  virtual void OnAttack(CharacterObject& /*characterObject*/) {}
  virtual void OnHit(CharacterObject* /*from*/) {}

  void UpdateCoolTime(float deltaTime) { _skillCooldownTimer -= deltaTime; }
  bool IsSkillEnable() const { return _skillCooldownTimer <= 0; }
  void ResetCoolDownTimer() { _skillCooldownTimer = _skillCooldown; }

  void SetSkillVFX(ParticleEffect& effect) { _skillVFX = &effect; }

 protected:
  virtual void InitCoolTime() { _skillCooldown = 0; }
  void PlayVFXAt(Vec3 position);

  PlayerObject* _playerObject = nullptr;
  ParticleEffect* _skillVFX = nullptr;
  float _skillCooldownTimer = 0;
  float _skillCooldown = 0;
};

}  // namespace raxen
