/*
 * Sets up the camera with its follow and shake components, and steers them for the battle. Zooms
 * end in SetCameraSize, which changes the view's size and the follow offset together. Shakes go
 * through Shake, which applies the player's options.
 */
#include "battle/presentation/battle_camera.h"

#include "battle/presentation/presets.h"
#include "engine/render/camera.h"
#include "gamedata/save/option_manager.h"

namespace raxen {

namespace {

// The framing that docs/backgrounds.md gives the painters.
constexpr float kDefaultSize = 5.4f;
constexpr Vec2 kDefaultOffset{3.1f, 2.8f};

constexpr float kFollowLag = 0.11f;

}  // namespace

void BattleCamera::OnAttach() {
  _camera = &Object().AddComponent<class Camera>(kDefaultSize);
  _cameraShake = &Object().AddComponent<CameraShake>();
  _cameraController = &Object().AddComponent<CameraController>();
  _cameraController->targetOffset = kDefaultOffset;
  // The lag is horizontal; vertical movement is followed without any.
  _cameraController->smoothness = {kFollowLag, 0};
}

float BattleCamera::CameraSize() const { return _camera->Size(); }

void BattleCamera::SetTarget(SceneObject& target) {
  _cameraController->target = &target;
  SnapToTarget();
}

void BattleCamera::SnapToTarget() {
  if (!_cameraController->target) return;
  _cameraController->MoveInstantly(_cameraController->target->Position().XY() + _cameraController->targetOffset);
}

void BattleCamera::StartZoom(float zoomValue, float duration) {
  _tweener.Kill();
  // With a multiplier of 1.2, a zoom of 0.5 gives 5.4 * 1.2 * 0.5 = 3.24. A changed multiplier has
  // no effect until a zoom uses it.
  const float goal = kDefaultSize * _sizeMultiply * zoomValue;
  if (duration <= 0) return SetCameraSize(goal);
  _tweener = Tween::Value(*this, CameraSize(), goal, duration, [this](float size) { SetCameraSize(size); });
  // The multiplier may have changed on the way.
  _tweener.OnComplete([this, zoomValue] { SetCameraSize(kDefaultSize * _sizeMultiply * zoomValue); });
}

void BattleCamera::SetCameraSize(float size) {
  _camera->SetSize(size);
  // The height above the target grows with the size: at 10.8, twice the default, it is 5.6 instead
  // of 2.8. A running zoom overwrites a size set directly, since this does not end the tween.
  _cameraController->targetOffset.y = size / kDefaultSize * kDefaultOffset.y;
}

void BattleCamera::SetPosition(Vec3 position) { _cameraController->MoveInstantly(position.XY()); }

void BattleCamera::LockFollow(bool isLock) { _cameraController->followHorizontal = !isLock; }

void BattleCamera::Shake(const ShakePreset& shakePreset) {
  const Option& option = OptionManager::Instance().Option();
  if (!option.UseShake) return;
  // The scaling is done on a copy, because the preset is shared and would otherwise change with
  // each shake.
  ShakePreset scaled = shakePreset;
  scaled.strength = scaled.strength * option.ShakeStrength;
  _cameraShake->StopShaking();
  _cameraShake->Shake(scaled);
}

void BattleCamera::StopShaking() { _cameraShake->StopShaking(); }

void BattleCamera::ShakeOnClear() {
  StartZoom(1, 0.03f);
  Shake(Presets<ShakePreset>::Get("stage_end"));
}

void BattleCamera::ShakeOnRaxen() { Shake(Presets<ShakePreset>::Get("raxen")); }

void BattleCamera::ShakeOnGrowl() { Shake(Presets<ShakePreset>::Get("growl")); }

}  // namespace raxen
