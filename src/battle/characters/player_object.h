#pragma once

#include "battle/characters/character_object.h"
#include "framework/game_event_manager.h"
#include "framework/refresh_event.h"

namespace raxen {

class BuffAbility;
class FSMAbility;
class HealthbarObject;
class MeshRendererAbility;
class RaxenAbility;

/// The hero. His health is a fraction of his Health stat, so a change of that stat never kills or heals him.
class PlayerObject : public CharacterObject, public GameEventListener<RefreshEvent> {
 public:
  /// Puts him at the world's origin, whole and idle, for a new battle.
  void OnBattleInit();

  float HealthPercent() const override { return static_cast<float>(_currentHealth); }

  /// His facing, tilted with the ground.
  Vec3 Right();

  void ResetHealth();
  void TakeRecovery(double healAmount);

  void RefreshHealthBar();
  void RefreshCostume();
  void RefreshStat() override;

  /// Switching on begins with the entry swing, and the mode itself follows a moment later. Switching off is immediate
  /// and always empties the gauge.
  void SetRaxenState(bool isOn);

  bool TryTakeHit(double damage, Enum_DamageType damageType, CharacterObject* from) override;
  void OnAttack(CharacterObject& target, double damage, Enum_DamageType damageType) override;
  void OnGameEvent(RefreshEvent event) override;

 protected:
  void OnCreate() override;
  void OnTakeHit(double damage, Enum_DamageType damageType, CharacterObject* from) override;
  void OnDeath() override;

  FSMAbility* _fsmAbility = nullptr;
  RaxenAbility* _raxenAbility = nullptr;

 private:
  void SetHealth(double fraction);
  double ReduceByAttacker(double damage, const CharacterObject* from) const;
  Task<> StartRaxenAfterEntry();
  void EndRaxen();

  HealthbarObject* _healthbarObject = nullptr;
  MeshRendererAbility* _meshRendererAbility = nullptr;
  Routine _pendingRaxen;
};

/// Makes the hero's sheet: the player's final one, changed by the buffs that the hero holds.
class PlayerStatAbility final : public CharacterAbility {
 public:
  void Calculate();

 private:
  BuffAbility* _buffAbility = nullptr;
};

/// Places for events of the hero's own. He raises none.
class PlayerObjectEvent final : public Component {};
class Enum_PlayerObjectEventType final : public Component {};

}  // namespace raxen
