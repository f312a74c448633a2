#include "engine/platform/device.h"
#include "engine/render/sprite.h"
#include "engine/skeleton/skeleton_library.h"
#include "engine/widgets/skeleton_image.h"
#include "ui/kit/kit.h"
#include "ui/screens/init/init_scene.h"

namespace raxen {
namespace {

using namespace kit;

/// What is shown here may be needed before the texts have been downloaded, so it brings its own.
const char* InDeviceLanguage(const char* english, const char* korean) {
  return Device::Language() == SystemLanguage::Korean ? korean : english;
}

}  // namespace

void InitScene::Layout(Node root) {
  // The backdrop keeps its size and stands on the lower edge, so that the hero is on his rock at any shape of screen.
  Image& backdrop = root.Box("Backdrop").Dock(anchor::kBottom, 1440).Object().AddComponent<Image>();
  backdrop.SetSprite(Sprite::Load("title"));
  backdrop.SetMode(ImageMode::Cover);
  SkeletonImage* hero = nullptr;
  root.Figure(FIELD(hero)).At(anchor::kBottom, 0, 232).Sized(300);
  hero->SetAsset(SkeletonLibrary::Find("hero_0"));
  root.Effect("ui_embers");

  const Node logo = root.Box("Logo").At(anchor::kCenter, 0, 250).Sized(1100, 460).Pops();
  logo.Icon("logos/game").Fill().Bind(FIELD(_imgLogoEN));
  logo.Icon("logos/game_kr").Fill().Bind(FIELD(_imgLogoKR));

  const Node progress = root.Box("Progress").At(anchor::kBottom, 0, 110).Sized(900, 48);
  progress.Gauge(FIELD(_slider), kEmber).Fill();
  progress.Text(Type::Number, FIELD(_txtProgress)).Fill().Align(anchor::kCenter);
  root.Literal(Type::Heading, InDeviceLanguage("To battle!", "전투 시작!"))
      .At(anchor::kBottom, 0, 36)
      .Tint(kGold)
      .Pops()
      .Bind(FIELD(_goTapToStart));

  root.Icon("logos/maker").At(anchor::kBottomLeft, kMargin, kMargin).Sized(300, 80);
  const Node corner = root.Column(0).At(anchor::kBottomRight, -kMargin, kMargin).Width(360);
  corner.Text(Type::Caption, FIELD(_txtUID)).Align(anchor::kRight);
  corner.Text(Type::Caption, FIELD(_txtVersion)).Align(anchor::kRight);
}

SceneObject& MakeOfflineNotice() {
  const Node canvas = MakeCanvas("NetworkCanvas", Layer::Dialogs);
  const Node banner =
      canvas.Row().Backed(Shape::Notice).Padding(32, 16).At(anchor::kTop, 0, -190).Named("_goNetworkCanvas");
  // In both languages, since the player may have chosen the one that the device does not speak.
  banner.Literal(Type::Body, InDeviceLanguage("No network connection", "네트워크 연결이 끊겼습니다")).Tint(kEmber);
  banner.Literal(Type::Caption, InDeviceLanguage("네트워크 연결이 끊겼습니다", "No network connection"));
  return canvas.Object();
}

}  // namespace raxen
