/*
 * Checks drawing from the order of renderers down to the pixels. Some tests replace the device
 * with a DrawRecorder or a target of their own and look at the calls; others paint offscreen and
 * read the picture back. Sketch lets a test draw through a Batch with a plain function.
 * PictureTest supplies a tiny image whose four pixels can be told apart, and BackgroundLoadingTest
 * adds a window that loads it while frames go on.
 */
#include <SDL2/SDL_image.h>

#include <chrono>
#include <thread>

#include "engine/platform/offscreen_surface.h"
#include "engine/platform/resources.h"
#include "engine/platform/time.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/camera_controller.h"
#include "engine/render/gpu.h"
#include "engine/render/picture_loader.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "support/draw_recorder.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace raxen {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Runs a function as its drawing.
class Sketch final : public Renderer {
 public:
  explicit Sketch(std::function<void(Batch&)> draw, bool isCanvas = false)
      : _draw(std::move(draw)), _isCanvas(isCanvas) {}
  // As a canvas it answers for its children, so the paint loop does not draw them separately.
  bool DrawsDescendants() const override { return _isCanvas; }

 private:
  void Draw(Batch& batch) override { _draw(batch); }

  std::function<void(Batch&)> _draw;
  bool _isCanvas;
};

using RenderTest = EngineTest;

TEST_F(RenderTest, PaintsByLayerOrderAndAgeAndOnlyTheOverlayWithNoCamera) {
  std::string painted;
  const auto add = [&](char name, SortingLayer layer, int order, bool isCanvas = false) -> SceneObject& {
    auto& sketch = Spawn<Sketch>([&painted, name](Batch&) { painted += name; }, isCanvas);
    sketch.SetSorting(layer, order);
    return sketch.Object();
  };
  // The letters give the expected order, and they are added in another one, so that sorting has
  // work to do. Only c and d tie, and there the older one goes first.
  SceneObject& canvas = add('e', SortingLayer::Overlay, -5, true);
  add('c', SortingLayer::Fighters, 1);
  add('d', SortingLayer::Fighters, 1);
  add('b', SortingLayer::Fighters, -1);
  add('a', SortingLayer::Background, 9);
  // Neither x nor y may show up: x is switched off, and y lies below a canvas whose function does
  // not draw it.
  add('x', SortingLayer::Effects, 0).SetActive(false);
  add('y', SortingLayer::Effects, 0).SetParent(&canvas);
  auto& camera = Spawn<Camera>();

  DrawRecorder recorder;
  recorder.Paint();
  EXPECT_EQ(std::exchange(painted, ""), "abcde");
  camera.SetEnabled(false);
  recorder.Paint();
  // Without a camera the world layers are not painted, while the overlay needs none.
  EXPECT_EQ(painted, "e");
}

TEST_F(RenderTest, ABatchStartsANewCallOnlyWhenItMust) {
  const Texture textures[] = {{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}};
  const Rect small{{0, 0}, {0.1f, 0.1f}};
  // Draws one quad for each index, calling `between` before it, and returns how many calls the
  // batch needed. The areas are in the range from -1 to 1, where 2 is off the screen.
  const auto calls = [&](const std::function<void(Batch&)>& between, const std::vector<int>& order, Rect area) {
    DrawRecorder recorder;
    Batch batch(recorder);
    for (const int index : order) {
      between(batch);
      batch.Draw(textures[index], {}, area, {});
    }
    batch.Flush();
    return batch.DrawCallCount();
  };
  const auto nothing = [](Batch&) {};
  const auto restyle = [](Batch& batch) { batch.SetMaterial({.additive = 1 - batch.CurrentMaterial().additive}); };

  // Changing the material costs nothing, and four textures fit into one call. The fifth texture in
  // the next line starts a second.
  EXPECT_EQ(calls(restyle, {0, 1, 2, 3, 0, 1, 2, 3}, small), 1);
  EXPECT_EQ(calls(nothing, {0, 1, 2, 3, 4}, small), 2);
  EXPECT_EQ(calls(nothing, {0, 0, 1}, {{-1, -1}, {1, 1}}), 2) << "large pictures keep to one texture a call";
  EXPECT_EQ(calls(nothing, {0, 1}, {{2, 2}, {3, 3}}), 0) << "off the screen";
  // Each quad pushes a clip of its own, and that does split the batch.
  EXPECT_EQ(calls([&](Batch& batch) { batch.PushClip(small); }, {0, 0}, small), 2);
  // 20000 quads have 80000 corners, more than the 65536 that a 16-bit index reaches.
  EXPECT_EQ(calls(nothing, std::vector<int>(20000, 0), small), 2) << "more points than an index can count";
}

TEST_F(RenderTest, ABatchTellsItsTargetOfWhatItLeavesOutAsItCoversNothingButNotOfWhatIsTransparent) {
  const Texture shown{1, 1}, clear{1, 1}, point{1, 1}, away{1, 1}, faded{1, 1};
  struct : DrawTarget {
    void Submit(const DrawCall& call) override {
      submitted.insert(submitted.end(), call.textures.begin(), call.textures.end());
    }
    // Told of textures whose quads have no area or lie off the screen.
    void Skip(const Texture& texture) override { skipped.push_back(&texture); }
    std::vector<const Texture*> submitted;
    std::vector<const Texture*> skipped;
  } target;
  const Rect small{{0, 0}, {0.1f, 0.1f}};
  Batch batch(target);
  batch.Draw(shown, {}, small, {});
  batch.Draw(clear, {}, small, {}, {.a = 0});
  batch.Draw(point, {}, {{0, 0}, {0, 0}}, {});
  batch.Draw(away, {}, {{2, 2}, {3, 3}}, {});
  batch.SetMaterial({.fade = 0});
  batch.Draw(faded, {}, small, {});
  batch.Flush();
  EXPECT_THAT(target.submitted, ElementsAre(&shown));
  // `clear` and `faded` are in neither list. They cover some of the screen and are merely
  // invisible, by a colour with no alpha and by a fade of 0.
  EXPECT_THAT(target.skipped, ElementsAre(&point, &away));
}

TEST_F(RenderTest, TheCameraFollowsItsTargetUnlessLockedAndMapsTheScreen) {
  SceneObject& hero = SceneObject::Create("Hero");
  auto& camera = Spawn<Camera>(5.0f);
  auto& controller = camera.Object().AddComponent<CameraController>();
  controller.target = &hero;
  controller.targetOffset = {3, 2};
  hero.SetPosition({10, 0});
  RunFrames();
  // One frame is not enough to arrive, since the camera glides to its target.
  EXPECT_LT(camera.View().Center().x, 5);
  RunSeconds(3);
  // The camera comes to rest at 13, 2, the hero's place plus the offset. It shows 5 units up and
  // down, so the top of the screen is at 7, and 720 pixels over 10 units make 72 a unit.
  EXPECT_NEAR(camera.ScreenToWorld({640, 720}).x, 13, 0.01);
  EXPECT_NEAR(camera.ScreenToWorld({640, 720}).y, 7, 0.01);
  EXPECT_NEAR(camera.WorldToScreen({10, 0}).x, 640 - 3 * 72, 0.1);

  controller.followHorizontal = false;
  controller.MoveInstantly({-4, 0});
  RunSeconds(1);
  // With horizontal following off, x stays where it was put, without the offset of 3, while y
  // still has its offset of 2.
  EXPECT_EQ(camera.Object().Position(), Vec3(-4, 2));
}

TEST_F(RenderTest, AShakeStaysWithinItsStrengthAndEndsAtRestEvenWhileTimeStands) {
  auto& camera = Spawn<Camera>();
  auto& shake = camera.Object().AddComponent<CameraShake>();
  Time::SetScale(0);
  shake.Shake({.duration = 0.5f, .strength = {0.4f, 0}, .vibrato = 4, .initialAngle = 0, .ignoreTimeScale = true});
  float left = 0;
  float right = 0;
  // 32 frames are a little more than the half second that the shake lasts.
  for (int frame = 0; frame < 32; ++frame) {
    RunFrames();
    left = std::min(left, camera.shakeOffset.x);
    right = std::max(right, camera.shakeOffset.x);
    ASSERT_EQ(camera.shakeOffset.y, 0);
  }
  EXPECT_NEAR(right, 0.4, 0.02);
  // The swing back is already weaker than the first one of 0.4. With an angle of 0 and no vertical
  // strength, y does not move at all.
  EXPECT_NEAR(left, -0.3, 0.03);
  EXPECT_FALSE(shake.IsShaking());
  EXPECT_EQ(camera.shakeOffset, Vec2());
}

/// Brings its own assets: a picture of two by two pixels, as the texture "flag" and the atlas "a".
class PictureTest : public EngineTest {
 protected:
  PictureTest() {
    Resources::SetAssetFolder(folder.Path());
    const std::string metrics = R"("size": [200, 200], "pivot": [0.5, 0], "ppu": 100, "border": [1, 2, 3, 4])";
    const std::string image = R"("file": "flag.png", "pixels": [2, 2])";
    folder.Write("textures/flag.json", "{" + image + R"(, "wrap": "x", )" + metrics + "}");
    folder.Write("sprites/a.json", R"({"pages": [{)" + image + R"(}], "sprites": {"b/c": {"page": 0, )" + metrics +
                                       R"(, "rect": [1, 0, 1, 1]}}})");
    // Red and green above; blue and half-transparent red below.
    uint8_t pixels[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 0, 0, 128};
    // The surface only borrows the array: 2 by 2 pixels of 32 bits, 8 bytes a row. It is saved and
    // freed while the array still exists.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, 2, 2, 32, 8, SDL_PIXELFORMAT_RGBA32);
    IMG_SavePNG(surface, (folder.Path() / "flag.png").c_str());
    SDL_FreeSurface(surface);
  }

  TempFolder folder;
};

TEST_F(PictureTest, SpritesAreFoundByNameAndStandAlonePicturesAreFreedWhenLetGo) {
  const Sprite* sprite = Sprite::Find("a/b/c");
  ASSERT_NE(sprite, nullptr);
  // 200 pixels at 100 a unit are 2 units, and the pivot at the middle of the lower edge puts them
  // at -1 to 1 and 0 to 2.
  EXPECT_EQ(sprite->Bounds(), (Rect{{-1, 0}, {1, 2}}));
  // The rectangle is the upper right pixel. The uv runs from the sprite's lower edge to its upper
  // one, so v goes from 0.5 to 0.
  EXPECT_EQ(sprite->uv, (Rect{{0.5f, 0.5f}, {1, 0}}));

  auto& renderer = Spawn<SpriteRenderer>();
  renderer.SetSprite(Sprite::Load("flag"));
  // The sprite from this second Load is gone after the line. That the texture lives on shows that
  // it is the one the renderer holds.
  const std::weak_ptr<const Texture> texture = Sprite::Load("flag")->texture;
  EXPECT_FALSE(texture.expired());
  renderer.SetSprite(sprite);
  EXPECT_TRUE(texture.expired());

  EXPECT_EQ(Sprite::Find("a/lost"), nullptr);
  // Asked for twice but reported once.
  EXPECT_EQ(Sprite::Find("a/lost"), nullptr);
  EXPECT_EQ(Sprite::Load("gone"), nullptr);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("a/lost"), HasSubstr("textures/gone.json")));
}

TEST_F(PictureTest, TheDeviceGivesThePixelsThatEachMaterialPromises) {
  struct Case {
    const char* name;
    Material material;
    /// Which of the picture's pixels fills the column.
    Vec2 uv;
    std::array<int, 3> expected;
  };
  // Points at the middle of the upper left pixel. Using the same uv for both corners fills a whole
  // column with that one colour.
  constexpr Vec2 kRed{0.25f, 0.25f};
  // The background is 0, 0, 128. A fade of 0.25 gives a quarter of 255 and three quarters of 128,
  // so 64 and 96. Grey takes 0.3 of the red, 76.5, and brightness doubles it to 153. A fillPhase
  // of 2 acts as 1: half green over red. The distance field compares the pixel's alpha of about
  // 0.5 with the edge, so 0.4 is inside and 0.6 outside.
  const Case cases[] = {
      {"plain", {}, {0.75f, 0.25f}, {0, 255, 0}},
      {"wrapped", {}, {1.25f, 0.75f}, {0, 0, 255}},
      {"half-transparent", {}, {0.75f, 0.75f}, {128, 0, 64}},
      {"faded", {.fade = 0.25f}, kRed, {64, 0, 96}},
      {"additive", {.additive = 1}, kRed, {255, 0, 128}},
      {"filled", {.fillColor = {0, 1, 0, 0.5f}, .fillPhase = 2}, kRed, {127, 128, 0}},
      {"grey and bright", {.brightness = 2, .grey = 1}, kRed, {153, 153, 153}},
      {"inside a distance field", {.distanceEdge = 0.4f, .distanceSharpness = 20}, {0.75f, 0.75f}, {255, 255, 255}},
      {"outside a distance field", {.distanceEdge = 0.6f, .distanceSharpness = 20}, {0.75f, 0.75f}, {0, 0, 128}},
  };
  constexpr int kColumn = 8;
  const auto flag = Sprite::Load("flag");
  Screen::SetSize({200, 32});
  Spawn<Camera>().background = Color::Rgb(0x000080);
  Spawn<Sketch>([&](Batch& batch) {
    // With y counted from below this keeps the upper half, which is rows 0 to 15 of the saved
    // picture.
    batch.PushClip({{0, 16}, Screen::Size()});
    batch.Draw(Sprite::White(), Rect{{190, 0}, {200, 32}}, {});
    Rect area{{0, 0}, {kColumn, 32}};
    for (const Case& each : cases) {
      batch.SetMaterial(each.material);
      batch.Draw(*flag->texture, {each.uv, each.uv}, area, {});
      area = {area.min + Vec2{kColumn, 0}, area.max + Vec2{kColumn, 0}};
    }
    batch.PopClip();
  }).SetSorting(SortingLayer::Overlay);

  const std::string path = folder.Path() / "shot.png";
  OffscreenSurface surface;
  surface.Draw();
  RunSeconds(30);  // Long enough for the device to drop the textures, which must come back the same.
  surface.SavePng(path);
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> shot(IMG_Load(path.c_str()), SDL_FreeSurface);
  ASSERT_NE(shot, nullptr);
  const auto expectPixel = [&](int x, int row, std::array<int, 3> expected, const char* name) {
    // Steps by the picture's own pitch and pixel size, as the saved file may come back with or
    // without alpha.
    const auto* pixel = static_cast<const uint8_t*>(shot->pixels) + row * shot->pitch + x * shot->format->BytesPerPixel;
    for (int channel = 0; channel < 3; ++channel) EXPECT_NEAR(pixel[channel], expected[channel], 2) << name;
  };
  // Looks at the middle of each column, away from its edges.
  for (int i = 0; const Case& each : cases) expectPixel(kColumn * i++ + 4, 8, each.expected, each.name);
  expectPixel(195, 8, {255, 255, 255}, "another texture in the same call");
  expectPixel(195, 24, {0, 0, 128}, "clipped away below");
}

TEST_F(PictureTest, SmallerLevelsAverageThePremultipliedPixels) {
  const Picture picture = Picture::Read((folder.Path() / "flag.png").string(), true);
  ASSERT_EQ(picture.levels.size(), 2u);
  const Picture::Level& smallest = picture.levels[1];
  EXPECT_EQ(std::pair(smallest.width, smallest.height), std::pair(1, 1));
  // Red, green, blue and red at half opacity, which adds half as much red.
  EXPECT_THAT(std::vector(smallest.pixels, smallest.pixels + 4), ElementsAre(96, 64, 64, 223));
  // Without the request for smaller levels only the full size is read, and a missing file gives an
  // error text, not an exception.
  EXPECT_EQ(Picture::Read((folder.Path() / "flag.png").string(), false).levels.size(), 1u);
  EXPECT_FALSE(Picture::Read((folder.Path() / "gone.png").string(), true).error.empty());
}

/// A window whose device reads pictures in the background, with the flag drawn over the whole of it.
class BackgroundLoadingTest : public PictureTest {
 protected:
  BackgroundLoadingTest() {
    Screen::SetSize({16, 16});
    Spawn<Camera>().background = Color::Rgb(0x000000);
    // Draws the upper left pixel, which is pure red, over the whole window, so the red channel
    // tells how far the picture has come in.
    Spawn<Sketch>([&](Batch& batch) {
      if (isDrawn) batch.Draw(*flag->texture, {{0.25f, 0.25f}, {0.25f, 0.25f}}, {{0, 0}, Screen::Size()}, {});
    }).SetSorting(SortingLayer::Overlay);
    window.Device().SetLoading(Gpu::Loading::InBackground);
  }

  /// The red of a pixel in the middle of the frame just painted.
  int Red() {
    window.Paint();
    const std::vector<uint8_t> pixels = window.Device().ReadPixels();
    // Row 8, column 8 of a picture 16 wide, with four bytes a pixel.
    return pixels[(8 * 16 + 8) * 4];
  }

  /// Paints frames on the real clock until so much is on the device.
  bool PaintUntilResident(size_t bytes) {
    // The reading happens beside the frames and needs real time, so this sleeps between them and
    // leaves the engine's clock alone. It gives up after 2000 frames.
    for (int frame = 0; frame < 2000; ++frame) {
      window.Paint();
      if (window.Device().ResidentBytes() >= bytes) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }

  /// Four pixels of four bytes, and a third more for the smaller levels, which a stand-alone picture lacks.
  static constexpr size_t kFlagBytes = 16;

  // Can be loaded here because the base class has already written the files.
  std::shared_ptr<const Sprite> flag = Sprite::Load("flag");
  bool isDrawn = true;
  Window window{Window::Kind::Offscreen, "", {16, 16}};
};

TEST_F(BackgroundLoadingTest, APictureShowsFromALaterFrameAndFadesIn) {
  // The first frame does not wait for the picture and shows the black background.
  EXPECT_EQ(Red(), 0);
  ASSERT_TRUE(PaintUntilResident(kFlagBytes));
  RunSeconds(0.1);
  // Half way in after 0.1 seconds, so the fade takes about 0.2 and is complete at 0.3.
  EXPECT_NEAR(Red(), 128, 12);
  RunSeconds(0.2);
  EXPECT_EQ(Red(), 255);
}

TEST_F(BackgroundLoadingTest, OverTheBudgetOnlyWhatIsOutOfUseGoes) {
  // The atlas page is the same file as a second texture, with smaller levels.
  const Sprite& page = *Sprite::Find("a/b/c");
  // 64 / 3 rounds down to 21, and the device must count exactly that.
  constexpr size_t kPageBytes = kFlagBytes * 4 / 3;
  bool isPageDrawn = true;
  Spawn<Sketch>([&](Batch& batch) {
    if (isPageDrawn) batch.Draw(page, Rect{{0, 0}, {1, 1}}, {});
  }).SetSorting(SortingLayer::Overlay);
  ASSERT_TRUE(PaintUntilResident(kFlagBytes + kPageBytes));

  // The budget is 22 bytes while 16 + 21 = 37 are loaded. It is too small for both, but just
  // enough for the page alone.
  window.Device().SetBudget(kPageBytes + 1);
  RunSeconds(0.5);
  window.Paint();
  EXPECT_EQ(window.Device().ResidentBytes(), kFlagBytes + kPageBytes) << "both drawn lately";
  // The flag is no longer drawn, and 1.5 seconds later it is dropped, which brings the total down
  // to 21.
  isDrawn = false;
  RunSeconds(1.5);
  window.Paint();
  EXPECT_EQ(window.Device().ResidentBytes(), kPageBytes) << "the flag is out of use";
  // The page is now out of use as well, but 21 is within the budget of 22, so nothing has to go.
  isPageDrawn = false;
  RunSeconds(1.5);
  window.Paint();
  EXPECT_EQ(window.Device().ResidentBytes(), kPageBytes) << "within the budget";
}

}  // namespace
}  // namespace raxen
