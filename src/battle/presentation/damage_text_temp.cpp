/*
 * Shows a damage number whose motion comes from a preset. Show sets the text and the starting
 * place and starts Play, which runs the enabled tweens, waits and then hides the number. The
 * factory lists one template for each kind of damage it serves, and finds a pooled number by that
 * kind.
 */
#include "battle/presentation/damage_text_temp.h"

#include <algorithm>

#include "battle/presentation/presets.h"
#include "battle/presentation/stagecraft.h"
#include "engine/async/waits.h"
#include "engine/widgets/world_canvas.h"
#include "framework/format.h"

namespace raxen {

namespace {

// The tween keeps a reference to the curve, so the curve must outlive it. Here it lies in a
// preset, which the preset library holds. An empty curve leaves the ease in place.
void Follow(Tween tween, const Keys<float>& curve) {
  if (!curve.keys.empty()) tween.SetCurve([&curve](float t) { return curve.At(t); });
}

float Scatter(bool isEnabled, Vec2 range) { return isEnabled ? ShowRng().Range(range.x, range.y) : 0; }

// The preset is looked up when a number is made, not when the template is listed. The name is kept
// as a view, so it must be a literal or live as long as the template.
Prefab<DamageTextTemp> Template(Enum_DamageType type, std::string_view presetName) {
  return [type, presetName](SceneObject& object) -> DamageTextTemp& {
    return object.AddComponent<DamageTextTemp>(type, Presets<DamageTextPreset>::Get(presetName));
  };
}

}  // namespace

// A tween that is off counts as 0. With a default of 1, a move of 1.5 and a disabled colour of 2,
// the result is 1.5.
float DamageTextPreset::Duration() const {
  return std::max({DefaultDuration, MoveEnabled ? MoveDuration : 0, ScaleEnabled ? ScaleDuration : 0,
                   ColorEnabled ? ColorDuration : 0});
}

void DamageTextTemp::OnAttach() { _text = &Object().AddComponent<WorldText>(); }

void DamageTextTemp::Show(Vec3 startPosition, float height, double damage) {
  _text->SetText(Format("{0}", damage));
  _text->SetTint(Preset->FontColor);
  _text->SetFontSize(static_cast<float>(Preset->FontSize));
  _text->SetSorting(SortingLayer::WorldUi, NextNumberOrder());

  const Vec2 scatter{Scatter(Preset->RandomXEnabled, Preset->RandomXRange),
                     Scatter(Preset->RandomYEnabled, Preset->RandomYRange)};
  // A start of (3, 0), a height of 2, an offset of (0, 0.5) and a scatter of (0.2, 0) put the
  // number at (3.2, 2.5).
  _startPosition = startPosition.XY() + Vec2{0, height} + Preset->Offset + scatter;
  // A pooled number still has the scale that its last showing ended with.
  Object().SetLocalScale({1, 1});
  SetPosition(_startPosition);
  SafeSetActive(true);
  _corotuine.Restart(*this, Play());
}

Task<> DamageTextTemp::Play() {
  const DamageTextPreset& preset = *Preset;
  if (preset.DefaultDelay > 0) co_await WaitSeconds(preset.DefaultDelay);

  if (preset.MoveEnabled) {
    _moveTweener = Tween::Move(Object(), _startPosition + preset.MoveRelativeAmount, preset.MoveDuration);
    _moveTweener.SetDelay(preset.MoveDelay).SetEase(preset.MoveEase);
    if (preset.MoveUseCurve) Follow(_moveTweener, preset.MoveCurve);
  }
  if (preset.ScaleEnabled) {
    _scaleTweener = Tween::Scale(Object(), preset.ScaleTo, preset.ScaleDuration);
    _scaleTweener.SetDelay(preset.ScaleDelay).SetEase(preset.ScaleEase);
    if (preset.ScaleUseCurve) Follow(_scaleTweener, preset.ScaleCurve);
  }
  if (preset.ColorEnabled) {
    _colorTweener = Tween::Tint(*_text, preset.ColorTo, preset.ColorDuration);
    _colorTweener.SetDelay(preset.ColorDelay).SetEase(preset.ColorEase);
  }
  // This wait begins after DefaultDelay, so a delay of 0.5 and a duration of 1 keep the number for
  // about 1.5 seconds.
  co_await WaitSeconds(preset.Duration());
  co_await NextFrame();
  Hide();
}

void DamageTextTemp::Hide() {
  // Kill(true) brings a tween to its end, so one whose own delay outlasts the wait jumps to its
  // final value here.
  for (const Tween& tween : {_moveTweener, _scaleTweener, _colorTweener}) tween.Kill(true);
  _corotuine.Stop();
  SafeSetActive(false);
}

DamageTextTempFactory::DamageTextTempFactory() {
  using enum Enum_DamageType;
  m_ItemsToPool = {
      Template(Normal, "normal"),       Template(Critical, "critical"),      Template(SuperCritical, "super_critical"),
      Template(RaxenNormal, "raxen"),   Template(RaxenCritical, "critical"), Template(Poison, "poison"),
      Template(PlayerHit, "player_hit")};
}

// Only a number of the same kind will do. If the pool gives none, nothing is shown.
void DamageTextTempFactory::Show(Vec3 startPosition, float height, double damage, Enum_DamageType damageType) {
  const auto serves = [damageType](const DamageTextTemp& number) { return number.DamageType == damageType; };
  if (DamageTextTemp* number = GetPooledObject(serves)) number->Show(startPosition, height, damage);
}

}  // namespace raxen
