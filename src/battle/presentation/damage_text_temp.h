#pragma once

#include <string>

#include "battle/characters/damage_type.h"
#include "engine/core/keys.h"
#include "engine/tween/tween.h"
#include "framework/object_multi_pool.h"

namespace raxen {

class WorldText;

/// How a DamageTextTemp moves, for trying motions out without drawing up an animation. Each of its three tweens runs
/// only if it is enabled, and a curve that is used takes the place of the ease.
struct DamageTextPreset {
  /// The longest of the default and the tweens' durations. Their delays are not counted.
  float Duration() const;

  std::string name;
  std::string Font;  ///< The face that it was drawn up for. The number itself keeps the default one.
  int FontSize = 0;
  Color FontColor;
  float DefaultDelay = 0;
  float DefaultDuration = 1;
  Vec2 Offset;

  /// Each range runs from a least to a greatest shift.
  bool RandomXEnabled = false;
  Vec2 RandomXRange;
  bool RandomYEnabled = false;
  Vec2 RandomYRange;

  bool MoveEnabled = false;
  Vec2 MoveRelativeAmount;
  float MoveDuration = 0;
  float MoveDelay = 0;
  Ease MoveEase = Ease::OutQuad;
  bool MoveUseCurve = false;
  Keys<float> MoveCurve;

  bool ScaleEnabled = false;
  float ScaleTo = 0;
  float ScaleDelay = 0;
  float ScaleDuration = 0;
  Ease ScaleEase = Ease::OutQuad;
  bool ScaleUseCurve = false;
  Keys<float> ScaleCurve;

  bool ColorEnabled = false;
  Color ColorTo;
  float ColorDelay = 0;
  float ColorDuration = 0;
  Ease ColorEase = Ease::OutQuad;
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
