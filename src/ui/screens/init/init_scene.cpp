/*
 * Runs the start-up screen until the boot is ready, then loads the main scene. OnCreate fills the
 * labels and subscribes to boot progress and login, and OnStart begins the routine that waits for
 * AuthManager. The launch funnel gets step 0 from the routine, 1 from a login that succeeds
 * without a ban, and 2 once the boot is ready.
 */
#include "ui/screens/init/init_scene.h"

#include "engine/async/waits.h"
#include "engine/platform/device.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "framework/format.h"
#include "online/analytics/log_manager.h"
#include "online/boot/auth_manager.h"
#include "online/net/ef_login.h"
#include "ui/kit/kit.h"

namespace raxen {
namespace {

constexpr float kSlideSeconds = 0.25f;

}  // namespace

void InitScene::OnCreate() {
  _txtProgress->SetText("0%");
  _txtVersion->SetText("Ver " + Device::AppVersion());
  _txtUID->SetText("");
  const bool isKorean = Device::Language() == SystemLanguage::Korean;
  _imgLogoKR->SetEnabled(isKorean);
  _imgLogoEN->SetEnabled(!isKorean);
  _goTapToStart->SetActive(false);
  Device::SetKeepScreenAwake(true);

  AuthManager::Instance().OnProgress.Add(*this, std::bind_front(&InitScene::OnProgress, this));
  EFLogin::OnLogin().Add(*this, std::bind_front(&InitScene::OnLogin, this));
}

void InitScene::OnStart() { StartRoutine(CoWaitToReady()); }

void InitScene::OnProgress(int progress) {
  // The cast prevents integer division, which would turn 7 of 10 into 0. Here it gives 0.7, and
  // the text reads 70% once the slide completes.
  const float share = static_cast<float>(progress) / MAX_PROGRESS;
  Tween::Value(*this, _slider->Value(), share, kSlideSeconds, [this](float value) {
    _slider->SetValue(value);
  }).OnComplete([this, progress] { _txtProgress->SetText(Format("{0}%", progress * 100 / MAX_PROGRESS)); });
  if (progress >= MAX_PROGRESS) _goTapToStart->SetActive(true);
}

void InitScene::OnLogin(bool isSuccess, const EFLoginData* loginData) {
  // Success is tested first, so a failed login never reads loginData.
  if (!isSuccess || loginData->IsBanned) return;
  _txtUID->SetText(Format("UID: {0}", loginData->UID));
  LogManager::Instance().PROGRESS(1);
  LogManager::Instance().INITIAL_LAUNCH_FUNNEL(1);
}

Task<> InitScene::CoWaitToReady() {
  co_await EndOfFrame();
  LogManager& log = LogManager::Instance();
  log.PROGRESS(0);
  log.INITIAL_LAUNCH_FUNNEL(0);

  co_await WaitUntil([] { return AuthManager::Instance().IsReady(); });
  log.APP_LAUNCHED();
  log.INITIAL_LAUNCH_FUNNEL(2);
  log.SESSION_CONNECT();

  // Unsubscribed before the slider is hidden and the scene is left, so later progress or logins no
  // longer call this screen.
  AuthManager::Instance().OnProgress.RemoveAllOf(*this);
  EFLogin::OnLogin().RemoveAllOf(*this);
  _slider->Object().SetActive(false);
  Scenes::Load(kMainScene);
}

void IntroScene::OnStart() { Scenes::Load(kMainScene); }

}  // namespace raxen
