#pragma once

#include "battle/characters/character_ability.h"
#include "gamedata/save/stat.h"

namespace raxen {

class PlayerObject;

/// The effects of rage, on a child of the hero.
class RaxenVFXContainer final : public Component {
 public:
  void ChangeRaxenEffectActivation(bool isOn);
  SceneObject* GetRaxenEyeTrailEffect() const { return _raxenEyeEffect; }

 private:
  void OnAttach() override;

  SceneObject* _raxenIdleVfxs = nullptr;
  SceneObject* _raxenEnterEffect = nullptr;
  SceneObject* _raxenEyeEffect = nullptr;
};

/// The hero's rage: the gauge that his swings fill, and the countdown of Raxen mode. PlayerObject::SetRaxenState is the
/// switch.
class RaxenAbility final : public CharacterAbility {
 public:
  void Init() override;
  void ProcessAbility(float deltaTime) override;

  static constexpr float MaxGauge() { return 10; }
  float CurrentGauge() const { return _gauge; }
  float CurrentRemainTime() const { return _remainTime; }
  bool IsRaxenMode() const { return _remainTime > 0; }
  bool IsEnableRaxenMode() const { return !IsRaxenMode() && _gauge >= MaxGauge(); }

  void OnPlayerAttack();
  void SetGaugeMax();
  void StartRaxen();
  void ResetRaxen();
  void ChangeActivationRaxenVFX();

  /// The length of the current or the last Raxen mode.
  float Duration = 0;

 private:
  float _gauge = 0;
  float _remainTime = 0;
  RaxenVFXContainer* _raxenVFXContainer = nullptr;
  PlayerObject* _player = nullptr;
};

enum class Enum_RaxenEventType : int {};

struct RaxenEvent {
  static void Trigger(Enum_RaxenEventType type);

  Enum_RaxenEventType Type{};
};

/// A fixed set of rage bonuses that count only while it is switched on.
class RaxenerStat {
 public:
  static constexpr int chargeCount = 10;
  static constexpr float duration = 7;

  RaxenerStat();

  double GetStatValue(Enum_StatType type, bool ignoreCondition) const;
  void SetRaxenerState(bool bSet) { _isOn = bSet; }

 private:
  bool _isOn = false;
  Stat _stat;
};

}  // namespace raxen
