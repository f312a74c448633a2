/*
 * Runs a slow motion as one routine: wait, lower the global time scale, hold it, then bring it
 * back to 1 at once or in a ramp. The end of a battle takes the same path with the preset
 * "stage_end".
 */
#include "battle/presentation/slow_manager.h"

#include "battle/presentation/presets.h"
#include "engine/async/waits.h"
#include "engine/platform/time.h"

namespace raxen {

void SlowManager::PlaySlowMotion(const SlowPreset& preset, float speed) {
  // The speed divides the times, so 0 or less starts nothing and leaves a running slow motion
  // alone.
  if (speed > 0) _slowMotion.Restart(*this, SlowMotion(&preset, speed));
}

void SlowManager::OnBattleClear() { PlaySlowMotion(Presets<SlowPreset>::Get("stage_end"), 1); }

void SlowManager::OnCreate() {
  SingletonBehaviour::OnCreate();
  GameEventManager::AddListener<BattleEvent>(*this);
}

void SlowManager::OnDeactivate() { Time::SetScale(1); }

Task<> SlowManager::SlowMotion(const SlowPreset* preset, float speed) {
  if (preset->SlowDelay > 0) co_await WaitRealSeconds(preset->SlowDelay / speed);
  Time::SetScale(preset->SlowValue);
  co_await WaitRealSeconds(preset->SlowTime / speed);

  // At speed 1, with SlowValue 0.2 and RecoveryTime 0.5, the scale is 0.6 after 0.25 seconds.
  for (float time = 0; preset->IsLerpRecovery && time < preset->RecoveryTime;) {
    time += Time::UnscaledDelta() * speed;
    Time::SetScale(Lerp(preset->SlowValue, 1.0f, Clamp01(time / preset->RecoveryTime)));
    co_await NextFrame();
  }
  Time::SetScale(1);
}

}  // namespace raxen
