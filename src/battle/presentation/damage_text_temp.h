#pragma once

#include <string>

#include "battle/characters/damage_type.h"
#include "engine/core/keys.h"
#include "engine/tween/tween.h"
#include "framework/object_multi_pool.h"

namespace raxen {

class WorldText;

/// How a DamageTextTemp moves, for trying motions out without drawing up an animation.
struct DamageTextPreset {
  /// One tween. With a curve that has keys, the curve takes the place of the ease.
  template <class T>
  struct Motion {
    bool Enabled = false;
    T To{};
    float Delay = 0;
    float Duration = 0;
    enum Ease Ease = Ease::OutQuad;
    Keys<float> Curve;
  };

  /// The longest of the default and the tweens' durations. Their delays are not counted.
  float Duration() const;

  std::string name;
  int FontSize = 0;
  struct Color FontColor;
  float DefaultDelay = 0;
  float DefaultDuration = 1;
  Vec2 Offset;

  /// From a least to a greatest shift; both 0 for none.
  Vec2 RandomXRange;
  Vec2 RandomYRange;

  Motion<Vec2> Move;  ///< Relative to the start.
  Motion<float> Scale;
  Motion<struct Color> Color;
};

/// A damage number that is moved by tweens, for the test screen. It shows the plain number.
class DamageTextTemp final : public MultiPoolItem {
 public:
  DamageTextTemp(Enum_DamageType damageType, const DamageTextPreset& preset)
      : DamageType(damageType), Preset(&preset) {}

  void Show(Vec3 startPosition, float height, double damage);

  /// Completes the tweens.
  void Hide();

  Enum_DamageType DamageType;
  const DamageTextPreset* Preset;

 private:
  void OnAttach() override;
  Task<> Play();

  WorldText* _text = nullptr;
  Vec3 _startPosition;
  Routine _corotuine;
  Tween _moveTweener;
  Tween _scaleTweener;
  Tween _colorTweener;
};

class DamageTextTempFactory final : public ObjectMultiPool<DamageTextTempFactory, DamageTextTemp> {
 public:
  DamageTextTempFactory();

  void Show(Vec3 startPosition, float height, double damage, Enum_DamageType damageType);
};

}  // namespace raxen
