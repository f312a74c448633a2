#include "battle/presentation/damage_text_temp.h"

#include <algorithm>

#include "battle/presentation/presets.h"
#include "battle/presentation/stagecraft.h"
#include "engine/async/waits.h"
#include "engine/widgets/world_canvas.h"
#include "framework/format.h"

namespace raxen {

namespace {

template <class T>
Tween Shaped(Tween tween, const DamageTextPreset::Motion<T>& motion) {
  tween.SetDelay(motion.Delay).SetEase(motion.Ease);
  if (!motion.Curve.keys.empty()) tween.SetCurve([&curve = motion.Curve](float t) { return curve.At(t); });
  return tween;
}

template <class T>
float LengthOf(const DamageTextPreset::Motion<T>& motion) {
  return motion.Enabled ? motion.Duration : 0;
}

Prefab<DamageTextTemp> Template(Enum_DamageType type, std::string_view presetName) {
  return [type, presetName](SceneObject& object) -> DamageTextTemp& {
    return object.AddComponent<DamageTextTemp>(type, Presets<DamageTextPreset>::Get(presetName));
  };
}

}  // namespace

float DamageTextPreset::Duration() const {
  return std::max({DefaultDuration, LengthOf(Move), LengthOf(Scale), LengthOf(Color)});
}

void DamageTextTemp::OnAttach() { _text = &Object().AddComponent<WorldText>(); }

void DamageTextTemp::Show(Vec3 startPosition, float height, double damage) {
  _text->SetText(Format("{0}", damage));
  _text->SetTint(Preset->FontColor);
  _text->SetFontSize(static_cast<float>(Preset->FontSize));
  _text->SetSorting(SortingLayer::WorldUi, NextNumberOrder());

  const Vec2 scatter{ShowRng().Range(Preset->RandomXRange.x, Preset->RandomXRange.y),
                     ShowRng().Range(Preset->RandomYRange.x, Preset->RandomYRange.y)};
  _startPosition = startPosition.XY() + Vec2{0, height} + Preset->Offset + scatter;
  Object().SetLocalScale({1, 1});
  SetPosition(_startPosition);
  SafeSetActive(true);
  _corotuine.Restart(*this, Play());
}

Task<> DamageTextTemp::Play() {
  const DamageTextPreset& preset = *Preset;
  if (preset.DefaultDelay > 0) co_await WaitSeconds(preset.DefaultDelay);

  if (const auto& move = preset.Move; move.Enabled) {
    _moveTweener = Shaped(Tween::Move(Object(), _startPosition + move.To, move.Duration), move);
  }
  if (const auto& scale = preset.Scale; scale.Enabled) {
    _scaleTweener = Shaped(Tween::Scale(Object(), scale.To, scale.Duration), scale);
  }
  if (const auto& color = preset.Color; color.Enabled) {
    _colorTweener = Shaped(Tween::Tint(*_text, color.To, color.Duration), color);
  }
  co_await WaitSeconds(preset.Duration());
  co_await NextFrame();
  Hide();
}

void DamageTextTemp::Hide() {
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

void DamageTextTempFactory::Show(Vec3 startPosition, float height, double damage, Enum_DamageType damageType) {
  const auto serves = [damageType](const DamageTextTemp& number) { return number.DamageType == damageType; };
  if (DamageTextTemp* number = GetPooledObject(serves)) number->Show(startPosition, height, damage);
}

}  // namespace raxen
