/*
 * Animates a fighter's picture through the material of its skeleton renderer, and shows, scales or
 * hides the shadow object. The flash and the fade to black are coroutines that write the same fill
 * values frame by frame, so starting either one first goes through Reset, which stops both.
 */
#include "battle/characters/mesh_renderer_ability.h"

#include "engine/async/waits.h"
#include "engine/platform/time.h"
#include "engine/skeleton/skeleton_renderer.h"

namespace raxen {

void MeshRendererAbility::Init() {
  CharacterAbility::Init();
  if (_meshRenderer == nullptr) _meshRenderer = Object().GetComponentInChildren<SkeletonRenderer>();
  Reset();
}

float MeshRendererAbility::Rotation() const { return _meshRenderer->Object().Rotation(); }

void MeshRendererAbility::SetRotation(float degrees) { _meshRenderer->Object().SetRotation(degrees); }

Vec3 MeshRendererAbility::Right() const { return _meshRenderer->Object().Right(); }

void MeshRendererAbility::Reset() {
  // The routines stop before the values are restored, since a running one would overwrite them at
  // its next step.
  _fillBlack.Stop();
  _flash.Stop();
  _meshRenderer->material.fillPhase = 0;
  _meshRenderer->material.fade = 1;
}

// The sign is turned because callers give higher numbers to what belongs further back.
void MeshRendererAbility::SetSortingOrder(int order) { _meshRenderer->SetOrder(-order); }

void MeshRendererAbility::Flash() {
  if (!IsActiveAndEnabled()) return;
  Reset();
  _flash.Restart(*this, FlashRoutine());
}

void MeshRendererAbility::FillBlack(float duration) {
  if (!IsActiveAndEnabled()) return;
  Reset();
  _fillBlack.Restart(*this, FillBlackRoutine(duration));
}

void MeshRendererAbility::ToggleOutline(bool isOn) { _meshRenderer->material.glow = isOn ? 1.5f : 0; }

Task<> MeshRendererAbility::FlashRoutine() {
  // It is held for this long, and then fades for as long again.
  const float span = _flashTime * (1 - 0.66f);
  Material& material = _meshRenderer->material;
  material.fillColor = _flashColor;
  material.fillPhase = _flashValue;
  co_await WaitSeconds(span);
  for (float left = span; left > 0; left -= Time::Delta()) {
    co_await EndOfFrame();
    material.fillPhase = _flashValue * left / span;
  }
  // The last pass of the loop still writes a value above zero, so the rest of the tint is removed
  // here.
  material.fillPhase = 0;
}

Task<> MeshRendererAbility::FillBlackRoutine(float duration) {
  Material& material = _meshRenderer->material;
  material.fillColor = _fillBlackColor;
  for (float left = duration; left > 0; left -= Time::Delta()) {
    co_await EndOfFrame();
    // The picture is fully black at half time and goes on fading out: with a duration of 2 and 1
    // second left, progress is 0.5, the fill 1 and the fade 0.5. Nothing is restored at the end,
    // so the picture stays that way until Reset. A duration of zero skips the loop, and with it
    // the division.
    const float progress = 1 - left / duration;
    material.fillPhase = Clamp01(2 * progress);
    material.fade = 1 - progress;
  }
}

void ShadowAbility::Init() {
  CharacterAbility::Init();
  if (_shadowTransform != nullptr) _shadowTransform->SetActive(true);
}

void ShadowAbility::SetSize(float width) {
  // A skeleton's width takes in its weapon and its cape, which cast no shadow to speak of.
  const float size = width * 0.8f;
  if (_shadowTransform != nullptr) _shadowTransform->SetLocalScale({size, size});
}

void ShadowAbility::Hide() {
  if (_shadowTransform != nullptr) _shadowTransform->SetActive(false);
}

}  // namespace raxen
