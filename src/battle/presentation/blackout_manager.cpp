/*
 * Darkens the view by animating the tint of one of two full-view veils. PlayBlackOut picks the
 * veil and restarts the routine, which waits, fades in, holds and fades out. All its timing is in
 * real seconds, so slowed or stopped game time does not hold it up.
 */
#include "battle/presentation/blackout_manager.h"

#include <limits>

#include "battle/presentation/presets.h"
#include "engine/async/waits.h"
#include "engine/platform/time.h"
#include "engine/render/batch.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace raxen {

namespace {

constexpr Color kClear{0, 0, 0, 0};

/// Fills the whole view with its tint, over everything else in its layer.
class Veil final : public Renderer {
 public:
  explicit Veil(SortingLayer layer) {
    SetSorting(layer, std::numeric_limits<int>::max());
    SetTint(kClear);
  }

 private:
  void Draw(Batch& batch) override {
    // The margin covers the corners while a shake rolls the view.
    if (Tint().a > 0) batch.Draw(Sprite::White(), batch.View().Grown(2), {}, Tint());
  }
};

}  // namespace

void BlackoutManager::OnAttach() {
  BehindBackground = &Object().CreateChild("Behind").AddComponent<Veil>(SortingLayer::Background);
  // Over the health bars and the numbers too.
  FrontBackground = &Object().CreateChild("Front").AddComponent<Veil>(SortingLayer::WorldUi);
}

void BlackoutManager::PlayBlackOut(const BlackoutPreset& preset) {
  // The interrupted routine no longer fades its veil out, so the veil is cleared here, before the
  // target may change to the other one.
  if (_targetBackground != nullptr) _targetBackground->SetTint(kClear);
  _targetBackground = preset.IsFront ? FrontBackground : BehindBackground;
  _blackout.Restart(*this, BlackOut(&preset));
}

void BlackoutManager::OnBattleFinish() { PlayBlackOut(Presets<BlackoutPreset>::Get("stage_end")); }

Task<> BlackoutManager::BlackOut(const BlackoutPreset* preset) {
  if (preset->BlackoutDelay > 0) co_await WaitRealSeconds(preset->BlackoutDelay);
  co_await Fade(preset->Color, 0, preset->BlackoutValue, preset->FadeInTime);
  co_await WaitRealSeconds(preset->BlackoutTime);
  co_await Fade(preset->Color, preset->BlackoutValue, 0, preset->FadeOutTime);
}

Task<> BlackoutManager::Fade(Color color, float from, float to, float seconds) {
  // The first step already counts this frame's time. Halfway from 0 to 0.8 the alpha is 0.4. If
  // `seconds` is 0 the loop is skipped, which also avoids dividing by it.
  for (float timer = Time::UnscaledDelta(); timer < seconds; timer += Time::UnscaledDelta()) {
    _targetBackground->SetTint(color.WithAlpha(Lerp(from, to, timer / seconds)));
    co_await NextFrame();
  }
  // The loop stops short of the end, so the exact final value is set here.
  _targetBackground->SetTint(color.WithAlpha(to));
}

}  // namespace raxen
