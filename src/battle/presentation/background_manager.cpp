/*
 * Builds the sky, the layers and the ember effect as child objects, and keeps them in step with
 * the camera. The public setters choose a set by name and pass it to Show, which hands its parts
 * to the children. While scrolling is on, FollowView moves the whole scenery with the view each
 * frame and scrolls the layers against it. Ground turns run through one shared tween, which
 * TurnGround replaces.
 */
#include "battle/presentation/background_manager.h"

#include "battle/battles/battle_manager.h"
#include "battle/characters/mesh_renderer_ability.h"
#include "battle/characters/player_object.h"
#include "battle/presentation/battle_camera.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/particles/particle_effect.h"
#include "framework/format.h"

namespace raxen {

namespace {

constexpr float kScrollSpeed = 1;
constexpr float kGroundTilt = 5;
constexpr float kRotateTime = 1;

}  // namespace

void BackgroundManager::OnAttach() {
  _sky = &Object().CreateChild("Sky").AddComponent<Sky>();
  _sky->SetSorting(SortingLayer::Background, 0);
  // The drawing order rises with the index, so the last layer, which is the ground, covers the
  // others.
  for (int i = 0; i < BackgroundSet::kLayerCount; ++i) {
    _layers[i] = &Object().CreateChild(Format("Layer{0}", i + 1)).AddComponent<Background>();
    _layers[i]->SetSorting(SortingLayer::Background, i + 1);
  }
  _raxenBackgroundVFX = &Object().CreateChild("Raxen");
  _raxenBackgroundVFX->SetActive(false);
  _raxenBackgroundVFX->AddComponent<ParticleEffect>("raxen_background");
}

void BackgroundManager::OnStart() {
  // After the camera, which has taken its place in this phase at its creation.
  Engine::On(FramePhase::Late).Add(*this, [this] { FollowView(); });
}

void BackgroundManager::SetStageBackground(int backgroundIndex, bool useScroll) {
  Show(Format("stage_{0}", backgroundIndex), useScroll);
}

void BackgroundManager::SetDungeonBackground(int dungeonIndex, bool useScroll) {
  Show(Format("dungeon_{0}", dungeonIndex), useScroll);
}

void BackgroundManager::SetPromotionBackground(bool useScroll) { Show("promotion", useScroll); }

void BackgroundManager::Show(std::string setName, bool useScroll) {
  _useScroll = useScroll;
  // Distance is counted afresh even when the same set is shown again. Without scrolling nothing
  // calls Refresh, so the layers stay at zero.
  _shiftedDistance = 0;
  for (Background* layer : _layers) layer->Reset();
  // The same scenery is not loaded twice. The name is stored before loading, so a set that failed
  // to load is not tried again by a repeated call.
  if (setName == _setName) return;

  _setName = std::move(setName);
  BackgroundSet set = BackgroundSet::Load(_setName);
  _sky->SetStops(std::move(set.sky));
  for (size_t i = 0; i < _layers.size(); ++i) _layers[i]->SetTexture(set.layers[i]);
}

void BackgroundManager::SetPosition(Vec3 pos) { Object().SetPosition(pos); }

void BackgroundManager::FollowView() {
  // The view and not the hero, whom it trails in a dash: far layers would swing with him.
  const Vec3 view = BattleCamera::Instance().Position();
  if (_useScroll) {
    const SceneObject& hero = BattleManager::Instance().PlayerObject()->Object();
    SetPosition({view.x, hero.Position().y});
    // The sum survives a world shift: moving the view from 500 back to 0 adds 500 to the shifted
    // distance.
    for (Background* layer : _layers) layer->Refresh(_shiftedDistance + view.x, kScrollSpeed);
  }
  // This comes after SetPosition, because moving the parent would carry the embers away from the
  // view.
  if (_raxenBackgroundVFX->ActiveSelf()) _raxenBackgroundVFX->SetPosition(view);
}

void BackgroundManager::SetActiveRaxenBackground(bool isOn) { _raxenBackgroundVFX->SetActive(isOn); }

float BackgroundManager::GroundAngleZ() const { return _layers.back()->Object().LocalRotation(); }

// The hero is turned by the same angle, so that he stays aligned with the slope.
void BackgroundManager::SetGroundAngle(float degrees) {
  _layers.back()->Object().SetLocalRotation(degrees);
  BattleManager::Instance().PlayerObject()->GetAbility<MeshRendererAbility>()->SetRotation(degrees);
}

void BackgroundManager::RotateGround() {
  float target = 0;
  if (_groundAngle == GroundAngle::FLAT) {
    _groundAngle = Random::Range(0, 100) % 2 == 1 ? GroundAngle::LOWER : GroundAngle::UPPER;
    target = _groundAngle == GroundAngle::LOWER ? -kGroundTilt : kGroundTilt;
  } else {
    _groundAngle = GroundAngle::FLAT;
  }
  // The new state is already set while the ground still turns, so a second call on the way
  // reverses the turn.
  _isRotating = true;
  TurnGround(target, kRotateTime).SetEase(Ease::InQuart).OnComplete([this] { _isRotating = false; });
}

void BackgroundManager::ResetGroundRotation(float duration) {
  // Cleared here because the levelling turn has no completion handler to do it.
  _isRotating = false;
  if (duration > 0) {
    TurnGround(0, duration).SetEase(Ease::OutQuart);
  } else {
    _rotation.Kill();
    SetGroundAngle(0);
  }
}

Tween BackgroundManager::TurnGround(float degrees, float seconds) {
  _rotation.Kill();
  // It starts from the angle shown now, so a turn replaced halfway does not jump.
  _rotation = Tween::Value(*this, GroundAngleZ(), degrees, seconds, [this](float angle) { SetGroundAngle(angle); });
  return _rotation;
}

}  // namespace raxen
