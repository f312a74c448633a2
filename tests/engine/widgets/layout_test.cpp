/*
 * Builds small widget trees and compares their canvas rectangles with ones worked out by hand.
 * Rectangles are asked for straight after a change, with no frame run in between, so the answers
 * must reflect the current tree, screen and text. The cases go from anchors and screen shapes
 * through scale and rotation to rows, columns and grids that share out room or grow with their
 * content.
 */
#include "engine/widgets/layout.h"

#include "engine/render/camera.h"
#include "engine/widgets/text.h"
#include "support/widget_test.h"

namespace raxen {
namespace {

using LayoutTest = WidgetTest;

TEST_F(LayoutTest, TheReferenceSizeAlwaysFitsAndSpareRoomGoesToTheAnchors) {
  const RectTransform& corner = root.CreateChild("Corner").Pin(anchor::kTopRight, {-20, -10}, {100, 50});
  const RectTransform& inset = root.CreateChild("Inset").Fill({10, 20, 30, 40});
  const struct {
    Vec2 screen;
    Vec2 half;
  } cases[] = {{{1280, 720}, {960, 540}}, {{1024, 768}, {960, 720}}, {{1260, 540}, {1260, 540}}};
  // The smaller of the two ratios to 1920 by 1080 sets the scale. For 1024 by 768 that is the
  // width's, 0.533, so half the height becomes 384 / 0.533 = 720. The inset's edges are given as
  // left, top, right, bottom.
  for (const auto& [screen, half] : cases) {
    Screen::SetSize(screen);
    EXPECT_THAT(corner.CanvasRect(), IsRect(half.x - 120, half.y - 60, half.x - 20, half.y - 10));
    EXPECT_THAT(inset.CanvasRect(), IsRect(10 - half.x, 40 - half.y, half.x - 30, half.y - 20));
    EXPECT_THAT(root.ScreenRect(), IsRect(0, 0, screen.x, screen.y));
  }
}

TEST_F(LayoutTest, ScaleAndRotationActAboutThePivotAndAWidgetCanBePutOnAPointOfTheWorld) {
  RectTransform& parent = root.CreateChild("Parent").Pin(anchor::kBottomLeft, {960, 540}, {100, 50});
  parent.Object().SetLocalScale({2, 2});
  parent.Object().SetLocalRotation(90);
  // The pivot, the bottom left corner, sits at the canvas centre. Scaling gives 200 by 100, and a
  // quarter turn counter-clockwise sends the width up and the height to the left.
  EXPECT_THAT(parent.CanvasRect(), IsRect(-100, 0, 0, 200));

  Spawn<Camera>(5.4f).Object().SetPosition({10, 0});
  RectTransform& marker = Box(parent, {}, {10, 10});
  // The point is {3, -2} from the camera, so {300, -200} at 100 canvas units to one of the world.
  // The marker measures 20 because its parent doubles it, yet its canvas position is not affected.
  marker.SetCanvasPosition(Canvas::FromWorld({13, -2}));
  EXPECT_THAT(marker.CanvasRect(), IsRect(290, -210, 310, -190));
}

TEST_F(LayoutTest, ARowSharesItsWidthAndAnswersAfreshEvenWhileHidden) {
  RectTransform& row = Box(root, {500, 50}, {1000, 100});
  Add<Row>(row, 10).SetPadding(Edges::All(20));
  RectTransform& fixed = Box(row, {}, {140, 20});
  RectTransform& badge = Box(row, {}, {30, 30});
  RectTransform& one = Box(row, {}, {0, 20});
  RectTransform& three = row.CreateChild("Tall").Fill();
  badge.SetIgnoresLayout(true);
  one.SetFlex(1);
  three.SetFlex(3);
  row.Object().SetActive(false);

  // Padding leaves 960; the fixed child takes 140 and two gaps 20, so 800 is shared 1 to 3 as 200
  // and 600. The badge takes no part and stays at the row's centre.
  EXPECT_THAT(fixed.CanvasRect(), IsRect(20, 40, 160, 60));
  EXPECT_THAT(badge.CanvasRect(), IsRect(485, 35, 515, 65));
  EXPECT_THAT(one.CanvasRect(), IsRect(170, 40, 370, 60));
  EXPECT_THAT(three.CanvasRect(), IsRect(380, 20, 980, 80));

  fixed.Object().SetActive(false);
  three.Object().SetAsFirstSibling();
  one.SetAnchoredPosition({0, 5});
  // The hidden child gives up its room and its gap: 950 / 4 is 237.5 for this one, now last. Its
  // own offset of 5 across the row is kept.
  EXPECT_THAT(one.CanvasRect(), IsRect(742.5f, 45, 980, 65));
}

TEST_F(LayoutTest, ContainersGrowAroundGridsAndWrappedText) {
  RectTransform& column = root.CreateChild("Column").Pin(anchor::kTopLeft, {960, -540}, {340, 0});
  column.SetFitsContent(false, true);
  Add<Column>(column, 10).SetStretchesChildren(true);
  RectTransform& grid = column.CreateChild("Grid");
  grid.SetFitsContent(false, true);
  Add<Grid>(grid, Vec2{100, 50}, Vec2{10, 10});
  for (int i = 0; i < 3; ++i) grid.CreateChild("Cell");
  const RectTransform& fourth = grid.CreateChild("Cell");
  RectTransform& label = column.CreateChild("Label");
  label.SetFitsContent(false, true);
  auto& text = Add<Text>(label, "short", TextStyle{.size = 40, .wraps = true});

  // Three cells and two gaps take 320 of 340, and the spare 20 is split between the sides, so the
  // second row starts at 10.
  EXPECT_THAT(fourth.CanvasRect(), IsRect(10, -110, 110, -60));
  // The grid's 110, a gap of 10 and one text line of 50 make 170; a second line adds another 50.
  EXPECT_THAT(column.CanvasRect(), IsRect(0, -170, 340, 0));
  text.SetText("long enough for a second line");
  EXPECT_THAT(column.CanvasRect(), IsRect(0, -220, 340, 0));
}

TEST_F(LayoutTest, TextGivesWayInARowThatIsTooNarrow) {
  RectTransform& row = Box(root, {}, {200, 50});
  Add<Row>(row, 10, anchor::kCenter);
  const RectTransform& icon = Box(row, {}, {50, 50});
  RectTransform& label = Box(row, {}, {0, 50});
  label.SetFitsContent(true, false);
  Add<Text>(label, "1,234,567,890,123,456");
  EXPECT_THAT(icon.CanvasRect(), IsRect(-100, -25, -50, 25));
  // The icon keeps its 50 and the gap its 10, which leaves 140 for a text that would like more.
  EXPECT_THAT(label.CanvasRect(), IsRect(-40, -25, 100, 25));
}

}  // namespace
}  // namespace raxen
