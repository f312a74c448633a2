/*
 * Plays a row of pictures with typed captions. SetCutScene starts a step and hands the caption a
 * callback into NextCutScene, which moves the index on and either starts the next step or runs the
 * finish callback and destroys the object. Show has to come first, since it resets the index and
 * stores that callback.
 */
#include "ui/story/ui_intro_cut_scene.h"

#include "engine/core/numeric.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "engine/widgets/image.h"
#include "gamedata/save/guide_data.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/spec/localize.h"
#include "ui/story/typing_text.h"

namespace raxen {

namespace {

constexpr float kFadeTime = 0.6f;
/// Each picture drifts closer while it is looked at.
constexpr float kDriftScale = 1.06f;
constexpr float kDriftTime = 9;

}  // namespace

void UI_IntroCutScene::Show(Action onFinish) {
  SafeSetActive(true);
  _cutSceneIndex = 0;
  _onFinish = std::move(onFinish);
  SetCutScene();
}

void UI_IntroCutScene::NextCutScene() {
  // The index rises before the check: with three steps, the call made at index 2 raises it to 3,
  // which ends the scene.
  if (HasIndex(_cutSceneFlows, ++_cutSceneIndex)) return SetCutScene();
  if (_onFinish) _onFinish();
  SelfDestroy();
}

void UI_IntroCutScene::SelfDestroy() {
  Object().SetActive(false);
  Object().Destroy();
}

void UI_IntroCutScene::OnCreate() {
  SingletonBehaviour::OnCreate();
  SafeSetActive(false);
  if (PlayerDataManager::GuideData().IntroWatched) SelfDestroy();
}

void UI_IntroCutScene::SetCutScene() {
  const CutSceneFlow& step = _cutSceneFlows.at(_cutSceneIndex);
  _imgCutScene->SetSprite(Sprite::Load(_cutScene.at(step.SpriteIndex)));
  _typingText->StartTyping(
      Localize::GetString(step.DiscriptiontKey), [this] { NextCutScene(); }, false);

  // The last picture's drift may still be running, and would fight the new one over the scale.
  Tween::KillAll(*this);
  const auto fade = [this](float alpha) { _imgCutScene->SetColor(Color().WithAlpha(alpha)); };
  const auto drift = [this](float scale) { _imgCutScene->Object().SetLocalScale({scale, scale}); };
  fade(0);
  Tween::Value(*this, 0.0f, 1.0f, kFadeTime, fade).SetUnscaled();
  Tween::Value(*this, 1.0f, kDriftScale, kDriftTime, drift).SetUnscaled();
}

}  // namespace raxen
