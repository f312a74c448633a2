/*
 * Moves an object after a target and shakes the picture of a Camera. Following writes the object's
 * position, while a shake writes only the offset and roll on the Camera, so the two can run
 * together. A shake starts in Shake(), advances in the late frame, where NextThrow() picks each
 * new pose, and reaches the Camera through Show().
 */
#include "engine/render/camera_controller.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/ease.h"
#include "engine/core/keys.h"
#include "engine/engine.h"
#include "engine/platform/time.h"
#include "engine/render/camera.h"

namespace raxen {
namespace {

/// The share of a gap that is closed in `seconds`, alike at any frame rate.
float Approach(float smoothness, float seconds) { return smoothness > 0 ? 1 - std::exp(-seconds / smoothness) : 1; }

}  // namespace

void CameraController::OnCreate() {
  Engine::On(FramePhase::Late).Add(*this, [this] { Follow(); });
}

void CameraController::MoveInstantly(Vec2 position) { Object().SetPosition({position, Object().Position().z}); }

void CameraController::Follow() {
  if (!target || !IsActiveAndEnabled()) return;
  const Vec2 goal = target->Position().XY() + targetOffset;
  Vec2 position = Object().Position().XY();
  // With a smoothness of 0.15, a frame of 0.015 seconds closes 1 - exp(-0.1), about a tenth of the
  // gap.
  if (followHorizontal) position.x = Lerp(position.x, goal.x, Approach(smoothness.x, Time::Delta()));
  if (followVertical) position.y = Lerp(position.y, goal.y, Approach(smoothness.y, Time::Delta()));
  MoveInstantly(position);
}

void from_json(const nlohmann::json& json, ShakePreset& preset) {
  preset.name = json.value("name", preset.name);
  preset.duration = json.value("duration", preset.duration);
  if (json.contains("strength")) preset.strength = ReadVec2(json["strength"]);
  preset.vibrato = json.value("vibrato", preset.vibrato);
  preset.randomness = json.value("randomness", preset.randomness);
  preset.initialAngle = json.value("initialAngle", preset.initialAngle);
  preset.rotation = json.value("rotation", preset.rotation);
  preset.smoothness = json.value("smoothness", preset.smoothness);
  preset.ignoreTimeScale = json.value("ignoreTimeScale", preset.ignoreTimeScale);
}

void CameraShake::Shake(const ShakePreset& preset) {
  StopShaking();
  _preset = preset;
  // NextThrow() divides by this.
  _preset.vibrato = std::max(preset.vibrato, 1);
  _angle = preset.initialAngle >= 0 ? preset.initialAngle : _rng.Range(0.0f, 360.0f);
  _isShaking = true;
}

void CameraShake::StopShaking() {
  _isShaking = false;
  _elapsed = 0;
  _throws = 0;
  _to = {};
  Show({});
}

void CameraShake::OnLateFrame() {
  if (!_isShaking) return;
  const float delta = _preset.ignoreTimeScale ? Time::UnscaledDelta() : Time::Delta();
  _elapsed += delta;
  // A duration of 0 ends here, before the division below.
  if (_elapsed >= _preset.duration) return StopShaking();

  // After the last throw comes one more leg, back to rest.
  const float legs = _elapsed / _preset.duration * (_preset.vibrato + 1);
  while (_throws <= legs) NextThrow();
  // _throws counts the legs begun, so this is the share of the current one. Ten throws over 0.5
  // seconds make 11 legs: at 0.1 seconds legs is 2.2, _throws is 3, and 0.2 of the third leg is
  // done.
  const float along = Eased(Ease::OutSine, legs - (_throws - 1));
  const float lag = Approach(_preset.smoothness, delta);
  Show({Lerp(_shown.offset, Lerp(_from.offset, _to.offset, along), lag),
        Lerp(_shown.degrees, Lerp(_from.degrees, _to.degrees, along), lag)});
}

void CameraShake::NextThrow() {
  // Ten throws have forces from 1 down to 0.1; the eleventh gets 0, which is the way back to rest.
  const float force = Clamp01(1 - static_cast<float>(_throws) / _preset.vibrato);
  const float side = _throws % 2 == 0 ? 1 : -1;
  _from = _to;
  _to = {Vec2::AtAngle(_angle) * _preset.strength * force, _preset.rotation * force * side};
  // Half a turn sends the next throw to the opposite side; randomness turns it further, by up to
  // 180 degrees either way at 1.
  _angle += 180 + _rng.Range(-180.0f, 180.0f) * _preset.randomness;
  ++_throws;
}

void CameraShake::Show(const Throw& pose) {
  _shown = pose;
  if (auto* camera = GetComponent<Camera>()) {
    camera->shakeOffset = pose.offset;
    camera->shakeDegrees = pose.degrees;
  }
}

}  // namespace raxen
