#pragma once

#include "engine/tween/tween.h"
#include "framework/singleton_behaviour.h"

namespace raxen {

class Camera;
class CameraController;
class CameraShake;
struct ShakePreset;

/// The view of the fight: it follows the hero or stays on an arena, zooms and shakes. A zoom is a factor of the view's
/// size, so a larger one shows more.
class BattleCamera final : public SingletonBehaviour<BattleCamera> {
 public:
  class Camera& Camera() const {
    return *_camera;
  }
  float CameraSize() const;

  /// Follows `target` from now on, keeping it low and to the left.
  void SetTarget(SceneObject& target);

  /// Zooms to the default size times the size multiplier times `zoomValue`, at once if `duration` is 0.
  void StartZoom(float zoomValue, float duration);
  void ResetZoom(float duration) { StartZoom(1, duration); }
  void SetSizeMultiply(float f) { _sizeMultiply = f; }

  /// The ground keeps its place on the screen at every size.
  void SetCameraSize(float size);

  void SetPosition(Vec3 position);
  void LockFollow(bool isLock);

  /// Ends the camera's lag behind its target.
  void SnapToTarget();

  /// As strong as the player's options allow.
  void Shake(const ShakePreset& shakePreset);
  void StopShaking();
  void ShakeOnClear();
  void ShakeOnRaxen();
  void ShakeOnGrowl();

 private:
  void OnAttach() override;

  class Camera* _camera = nullptr;
  CameraController* _cameraController = nullptr;
  CameraShake* _cameraShake = nullptr;
  float _sizeMultiply = 1;
  Tween _tweener;
};

}  // namespace raxen
