/*
 * Paints widgets and measures the resulting triangles in canvas units. PaintedBounds tells where
 * the picture lies and PaintedArea how much of it is covered; a wedge and a full rectangle can
 * share bounds, so the fill test needs both. Other tests read draw calls directly for order,
 * colour and clip, or add a camera to place things from the world on the canvas.
 */
#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/image.h"
#include "engine/widgets/world_canvas.h"
#include "support/widget_test.h"

namespace raxen {
namespace {

using testing::ElementsAre;

class DrawingTest : public WidgetTest {
 protected:
  static Rect PaintedBounds() {
    // Starts inside out so that the first point replaces both corners; with nothing painted it
    // stays that way.
    Rect bounds{{1e6f, 1e6f}, {-1e6f, -1e6f}};
    for (const auto& point : PaintPoints()) {
      const Vec2 at = OnCanvas(point);
      bounds = {{std::min(bounds.min.x, at.x), std::min(bounds.min.y, at.y)},
                {std::max(bounds.max.x, at.x), std::max(bounds.max.y, at.y)}};
    }
    return bounds;
  }

  static float PaintedArea() {
    float area = 0;
    for (const DrawCall& call : Paint()) {
      for (size_t i = 0; i < call.indices.size(); i += 3) {
        const auto corner = [&](size_t n) { return OnCanvas(call.points[call.indices[i + n]]); };
        const Vec2 a = corner(1) - corner(0);
        const Vec2 b = corner(2) - corner(0);
        // Half the cross product of two sides is the triangle's area, and the absolute value makes
        // the winding irrelevant. Overlapping triangles count twice, so a doubled piece shows up
        // as too much area.
        area += std::abs(a.x * b.y - a.y * b.x) / 2;
      }
    }
    return area;
  }
};

TEST_F(DrawingTest, EachFillShowsItsShareFromItsSide) {
  Sprite sliced = Sprite::White();
  sliced.size = {40, 40};
  sliced.border = {15, 15, 15, 15};
  auto& image = Add<Image>(Box(root, {}, {100, 100}), &sliced);
  const struct {
    FillMode mode;
    float amount;
    Rect bounds;
  } cases[] = {
      {FillMode::FromLeft, 0.25f, {{-50, -50}, {-25, 50}}},   {FillMode::FromRight, 0.25f, {{25, -50}, {50, 50}}},
      {FillMode::FromBottom, 0.25f, {{-50, -50}, {50, -25}}}, {FillMode::FromTop, 0.25f, {{-50, 25}, {50, 50}}},
      {FillMode::Clockwise, 0.25f, {{0, 0}, {50, 50}}},       {FillMode::CounterClockwise, 0.125f, {{-50, 0}, {0, 50}}},
      {FillMode::Clockwise, 0.875f, {{-50, -50}, {50, 50}}},  {FillMode::Bar, 0.6f, {{-50, -50}, {10, 50}}},
      {FillMode::Bar, 0.05f, {{-50, -50}, {-45, 50}}},
  };
  // The counter-clockwise eighth has the bounds of a whole quadrant but an area of 1250, half of
  // it. The last bar is 5 wide, less than its two borders of 15 together, and must still keep its
  // share.
  for (const auto& [mode, amount, bounds] : cases) {
    SCOPED_TRACE(static_cast<int>(mode));
    image.SetFillMode(mode);
    image.SetFillAmount(amount);
    EXPECT_THAT(PaintedBounds(), IsRect(bounds.min.x, bounds.min.y, bounds.max.x, bounds.max.y));
    EXPECT_NEAR(PaintedArea(), 10000 * amount, 1);
    // An amount that is not a number paints nothing.
    image.SetFillAmount(NAN);
    EXPECT_EQ(PaintedArea(), 0);
  }

  image.SetFillMode(FillMode::None);
  // With no fill mode the level cuts the image from below: 0.3 of 100 puts the top at -20.
  image.SetFloat("_FillLevel", 0.3f);
  EXPECT_THAT(PaintedBounds(), IsRect(-50, -50, 50, -20));
  image.SetSprite(nullptr);
  EXPECT_EQ(PaintedArea(), 0);
}

TEST_F(DrawingTest, CanvasesFollowTheirOrderAndANestedOneLeavesTheClipButNotTheFade) {
  RectTransform& panel = Box(root, {}, {960, 540});
  Add<Clip>(panel);
  Add<CanvasGroup>(panel).SetAlpha(0.2f);
  RectTransform& nested = Box(panel, {}, {10, 10});
  // Order 5 puts this canvas after its green sibling, though it was added earlier and would
  // otherwise be painted first.
  Add<Canvas>(nested, 5);
  Add<Image>(nested).SetColor({1, 0, 0});
  Add<Image>(Box(panel, {}, {10, 10})).SetColor({0, 1, 0});

  const auto calls = Paint();
  ASSERT_EQ(calls.size(), 2u);
  // 51 is the group's alpha, 0.2 of 255, and it reaches the nested canvas too. The panel is half
  // the canvas each way, hence a clip of 0.5; the nested canvas gets the full range.
  EXPECT_THAT(calls[0].points[0].color, ElementsAre(0, 255, 0, 51));
  EXPECT_THAT(calls[0].clip, IsRect(-0.5f, -0.5f, 0.5f, 0.5f));
  EXPECT_THAT(calls[1].points[0].color, ElementsAre(255, 0, 0, 51));
  EXPECT_THAT(calls[1].clip, IsRect(-1, -1, 1, 1));
}

TEST_F(DrawingTest, ARendererInACanvasIsDrawnOnceAtItsWidget) {
  // With a camera present, a second drawing at the object's place in the world would widen the
  // bounds measured below.
  Spawn<Camera>();
  SceneObject& effect = Box(root, {300, 200}, {10, 10}).Object().CreateChild("Effect");
  effect.SetLocalScale({100, 100});
  effect.AddComponent<SpriteRenderer>().SetSprite(&Sprite::White());
  EXPECT_THAT(PaintedBounds(), IsRect(250, 150, 350, 250));
}

TEST_F(DrawingTest, AWorldCanvasStandsAtItsObject) {
  // Half the view's height is 5.4 world units for 540 canvas units, so one unit is 100 and {3, 2}
  // lands on {300, 200}. The inset of 5 leaves 130 by 10 of the bar.
  Spawn<Camera>(5.4f);
  auto& bar = Spawn<WorldCanvas>();
  bar.Object().SetPosition({3, 2});
  bar.Transform().SetSize({140, 20});
  Add<Image>(bar.Transform().CreateChild("Fill").Fill(Edges::All(5)));
  EXPECT_THAT(PaintedBounds(), IsRect(235, 195, 365, 205));
}

}  // namespace
}  // namespace raxen
