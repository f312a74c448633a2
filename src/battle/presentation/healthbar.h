#pragma once

#include "battle/characters/monster_type.h"
#include "engine/core/signal.h"
#include "framework/object_multi_pool.h"
#include "framework/object_pool.h"

namespace raxen {

class CharacterObject;
class MonsterObject;
class PlayerObject;
class Slider;
class Text;

/// A fighter's health as two values: the foreground shows it at once, and the background trails it once the hits
/// pause, so that the loss can be seen. Its holder calls UpdateHealth in each late step.
class Healthbar final : public GameBehaviour {
 public:
  /// The widgets that show it on the HUD. Each may be null.
  void Bind(Slider* foregroundSlider, Slider* backgroundSlider, Text* ownerHealthText = nullptr);

  void InitOwner(CharacterObject& owner);
  void UpdateHealth();
  void ResetHealthbarUpdating();

  /// From 0 to 1.
  float ForegroundValue() const { return Clamp01(_lastHealth); }
  float BackgroundValue() const { return _backgroundValue; }

  /// Raised at each change of health, for a bar that shakes.
  Signal<> OnChanged;

 private:
  void UpdateBackgroundHealthBar(float health);
  void SetBackground(float value);

  Slider* _backgroundSlider = nullptr;
  Slider* _foregroundSlider = nullptr;
  Text* _ownerHealthText = nullptr;
  Handle<CharacterObject> _owner;
  float _backgroundValue = 0;
  float _lastSliderValue = 0;
  float _lastHealth = 0;
  float _fromLastHitTimer = 0;
  float _sliderMoveTimer = 0;
  bool _isSliderWaiting = false;
  bool _isSliderUpdating = false;
};

/// A health bar that floats over a fighter, and hides itself when he is dead or gone.
class HealthbarObject final : public MultiPoolItem {
 public:
  void InitHealthBar(CharacterObject& owner, float height);
  void Show();
  void UpdatePosition();

  Enum_MonsterType monsterType = Enum_MonsterType::StageMonster;

 private:
  void OnAttach() override;
  void OnLateFrame() override;

  Healthbar* _healthbar = nullptr;
  Handle<CharacterObject> _owner;
  float _height = 0;
};

/// The pool of the monsters' bars. The hero's is kept apart, so HideAll leaves it alone.
class HealthbarFactory final : public ObjectPool<HealthbarFactory, HealthbarObject> {
 public:
  HealthbarObject* Show(MonsterObject& owner);
  HealthbarObject* Show(PlayerObject& owner, float height);
  HealthbarObject* Show(PlayerObject& owner);

 private:
  void OnAttach() override;

  HealthbarObject* _playerHealthBar = nullptr;
};

}  // namespace raxen
