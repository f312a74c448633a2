#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/random.h"
#include "engine/scene/component.h"

namespace raxen {

/// Keeps its object, a camera's, on a target. It moves in the late phase, after everything else has.
class CameraController final : public Component {
 public:
  /// Puts the camera there at once. It stays while it follows nothing in that direction.
  void MoveInstantly(Vec2 position);

  Handle<SceneObject> target;
  Vec2 targetOffset;
  bool followHorizontal = true;
  bool followVertical = true;

  /// The seconds in which it closes about two thirds of the gap; 0 sticks to the target.
  Vec2 smoothness{0.15f, 0};

 protected:
  void OnCreate() override;

 private:
  void Follow();
};

/// One kind of shake: a number of throws to alternating sides that die away over its duration.
struct ShakePreset {
  std::string name;
  float duration = 0.5f;
  /// The first throw, in world units.
  Vec2 strength{0.5f, 0.5f};
  /// The number of throws.
  int vibrato = 10;
  /// 0 throws straight back and forth, 1 in any direction.
  float randomness = 0.1f;
  /// The direction of the first throw in degrees; a negative one is drawn at random.
  float initialAngle = -1;
  /// The first throw's roll, in degrees.
  float rotation = 0;
  /// The seconds by which the picture lags behind the throws.
  float smoothness = 0;
  bool ignoreTimeScale = false;
};

/// Reads an object whose members are named like the fields, each optional; `strength` is [x, y].
void from_json(const nlohmann::json& json, ShakePreset& preset);

/// Shakes the Camera on its object. One shake runs at a time.
class CameraShake final : public Component {
 public:
  void Shake(const ShakePreset& preset);
  void StopShaking();
  bool IsShaking() const { return _isShaking; }

 private:
  struct Throw {
    Vec2 offset;
    float degrees = 0;
  };

  void OnLateFrame() override;
  void NextThrow();
  void Show(const Throw& pose);

  ShakePreset _preset;
  bool _isShaking = false;
  Rng _rng;
  float _elapsed = 0;
  float _angle = 0;
  int _throws = 0;
  Throw _from;
  Throw _to;
  Throw _shown;
};

}  // namespace raxen
