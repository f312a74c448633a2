#pragma once

#include "engine/scene/component.h"
#include "ui/kit/node_fwd.h"

namespace raxen {

/// The scene that the start-up leads to.
inline constexpr char kMainScene[] = "2_Main";

struct EFLoginData;

/// The start-up screen: the logo, the boot's progress, the version and the user id. It reports the first steps of the
/// launch funnel, and loads the game scene as soon as the boot is ready. If the boot stops, so does its bar.
class InitScene final : public Component {
 public:
  void Layout(kit::Node root);

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  static constexpr int MAX_PROGRESS = 10;

  void OnProgress(int progress);
  void OnLogin(bool isSuccess, const EFLoginData* loginData);
  Task<> CoWaitToReady();

  Slider* _slider = nullptr;
  Text* _txtProgress = nullptr;
  Text* _txtVersion = nullptr;
  Text* _txtUID = nullptr;
  Image* _imgLogoKR = nullptr;
  Image* _imgLogoEN = nullptr;
  SceneObject* _goTapToStart = nullptr;
};

/// Goes straight on to the game scene.
class IntroScene final : public Component {
 protected:
  void OnStart() override;
};

/// The banner that NetManager shows while the device is offline, on a canvas of its own.
SceneObject& MakeOfflineNotice();

}  // namespace raxen
