/*
 * Tests the graphics of a plane ground, an observation point and the ordnance datum through the
 * strokes, polygons and ellipses they leave on a recording canvas. Expected pixels come from the
 * Board's own adapter, so the numbers in the tests are metres. Depth grows downwards, which makes
 * a point above the datum negative. Hit areas are checked apart from the drawing because they are
 * often larger than what is drawn, or missing in a view.
 */
#include "GraphicTestSupport.h"

#include <graphics/ObservationPointGraphic.h>
#include <graphics/OrdnanceDatumGraphic.h>
#include <graphics/PlaneGroundGraphic.h>

namespace Morrowfell::testing {
namespace {

// The extents are left alone, so the ground has no ends until a test sets them.
std::shared_ptr<PlaneGround> Ground(double depth, double slopeDegrees = 0) {
  auto ground = std::make_shared<PlaneGround>("G");
  ground->SetDepth(M(depth));
  ground->SetSlopeAngle(Angle(slopeDegrees));
  return ground;
}

// At 45 degrees through the origin the ground's depth is -x, so the line's right end is at depth
// -10, beyond the view's top at -5: it is cut at the sides of the view only.
TEST(PlaneGroundGraphic, SectionLineSlopesAndStopsAtABoundedEnd) {
  auto ground = Ground(0, 45);
  PlaneGroundGraphic graphic(ground);
  Board board;
  board.Paint(graphic);
  const auto strokes = Strokes(board.canvas);
  ASSERT_EQ(strokes.size(), 1u);
  // Unbounded: from the view's left edge to its right, rising by 45 degrees towards +x.
  EXPECT_TRUE(PixelsNear(strokes[0], board.Line(-10, 10, 10, -10)));
  EXPECT_EQ(board.canvas.CallsOf("LineTo")[0].pen.colour, Colours::green);
  EXPECT_EQ(board.canvas.CallsOf("LineTo")[0].pen.width, 3);
  EXPECT_TRUE(graphic.IsAtCrossSection(M(5), M(-5)));
  // The 0.1 m tolerance is measured straight up and down, not square to the line. At x = -5 the
  // ground is at depth 5, and the miss at 5.11 is only about 0.08 m from the sloping line.
  EXPECT_TRUE(graphic.IsAtCrossSection(M(-5), M(5.09)));
  EXPECT_FALSE(graphic.IsAtCrossSection(M(-5), M(5.11)));

  ground->SetXExtent(-SpaceItem::Infinity(), M(5));
  board.Paint(graphic);
  EXPECT_TRUE(PixelsNear(Strokes(board.canvas)[0], board.Line(-10, 10, 5, -5)));
  // (6, -6) lies on the plane carried on past its end at x = 5, so only the bound can make this a
  // miss.
  EXPECT_FALSE(graphic.IsAtCrossSection(M(6), M(-6)));
  EXPECT_FALSE(graphic.IsAtPlan(M(0), M(0)));
}

TEST(PlaneGroundGraphic, LevelGroundIsHitWithinTenCentimetres) {
  PlaneGroundGraphic graphic(Ground(2));
  // The depths stay 0.01 m clear of the limits 1.9 and 2.1, so rounding can't decide the result.
  for (const auto& [v, hit] :
       std::vector<std::pair<double, bool>>{{1.91, true}, {2.09, true}, {1.89, false}, {2.11, false}}) {
    EXPECT_EQ(graphic.IsAtCrossSection(M(3), M(v)), hit) << v;
    EXPECT_EQ(graphic.IsAtElevation(M(-3), M(v)), hit) << v;
  }
}

// The 10 degree slope must not show here: in elevation both ends of the line are at the ground's
// depth, 2 m. The hatch stays at depth 0 whatever that depth is.
TEST(PlaneGroundGraphic, ElevationLineAtTheGroundAndHatchAtTheDatum) {
  PlaneGroundGraphic graphic(Ground(2, 10));
  Board board(DrawingView::Elevation);
  board.Paint(graphic);
  const auto strokes = Strokes(board.canvas);
  EXPECT_EQ(strokes[0], board.Line(-10, 2, 10, 2));
  // Passes of six strokes every 8 m from the left edge, -10 m: upper ends at +0 .. +3 m, along depth 0.
  const std::vector<double> first_pass = {-10, -9.5, -9, -8, -7.5, -7};
  // One ground line and 18 hatch strokes; a fourth pass would start at 14 m, past the right edge
  // at 10 m.
  ASSERT_EQ(strokes.size(), 1u + 3 * 6);  // passes starting at -10, -2 and 6 m
  for (std::size_t i = 0; i < first_pass.size(); ++i)
    EXPECT_EQ(strokes[1 + i], board.Line(first_pass[i], 0, first_pass[i] - 0.5, 0.5)) << i;
  // Index 7 is the first stroke of the second pass, after the ground line and six strokes.
  EXPECT_EQ(strokes[7], board.Line(-2, 0, -2.5, 0.5));

  board.Handles(graphic);
  const auto frame = FrameOf(board.canvas);
  ASSERT_EQ(frame.size(), 4u);
  // The frame encloses the hit band, 0.1 m above and below the line, and then stands 5 pixels
  // outside it.
  EXPECT_NEAR(frame[1], board.V(1.9) - 5, 1);
  EXPECT_NEAR(frame[3], board.V(2.1) + 5, 1);
  Board plan(DrawingView::Plan);
  plan.Paint(graphic);
  EXPECT_TRUE(plan.canvas.Calls().empty());
}

TEST(ObservationPointGraphic, CircleAndCrossAboutThePointInEveryView) {
  auto point = std::make_shared<ObservationPoint>("P", "");
  point->SetX(M(2));
  point->SetY(M(-1));
  point->SetDepth(M(3));
  ObservationPointGraphic graphic(point);
  // The point (2, -1, 3) as each view sees it: x and depth, x and y, y and depth.
  const std::vector<std::tuple<DrawingView, double, double>> views = {
      {DrawingView::CrossSection, 2, 3}, {DrawingView::Plan, 2, -1}, {DrawingView::Elevation, -1, 3}};
  for (const auto& [view, h, v] : views) {
    Board board(view);
    board.Paint(graphic);
    const auto ellipse = board.canvas.CallsOf("Ellipse");
    ASSERT_EQ(ellipse.size(), 1u);
    EXPECT_EQ(ellipse[0].arguments, board.Box(h - 0.6, v - 0.6, h + 0.6, v + 0.6));
    EXPECT_EQ(ellipse[0].pen.colour, Colours::maroon);
    EXPECT_EQ(ellipse[0].brush, Brush{});  // the canvas's own brush
    EXPECT_EQ(Strokes(board.canvas),
              (std::vector<std::vector<int>>{board.Line(h - 0.8, v, h + 0.8, v), board.Line(h, v - 0.8, h, v + 0.8)}));
  }
  // The hit area is a square reaching 0.8 m each way, as far as the arms of the cross. This point
  // is about 1.06 m from the centre, outside both circle and cross, and still hits; 0.85 m to the
  // side misses.
  EXPECT_TRUE(graphic.IsAtCrossSection(M(2.75), M(3.75)));
  EXPECT_TRUE(graphic.IsAtCrossSection(M(1.25), M(2.25)));
  EXPECT_TRUE(graphic.IsAtCrossSection(M(2.8), M(2.2)));
  EXPECT_FALSE(graphic.IsAtCrossSection(M(2.85), M(3)));
  EXPECT_TRUE(graphic.IsAtPlan(M(2.5), M(-1.5)));
  // Here h is y, and the point's y is -1, so 2 is 3 m away although it equals the point's x.
  EXPECT_FALSE(graphic.IsAtElevation(M(2), M(3)));
}

TEST(OrdnanceDatumGraphic, LevelSymbolInSectionNothingButAFrameInPlan) {
  auto datum = std::make_shared<OrdnanceDatum>("OD", "");
  datum->SetX(M(1));
  OrdnanceDatumGraphic graphic(datum);
  Board board;
  board.Paint(graphic);
  EXPECT_EQ(Strokes(board.canvas), (std::vector<std::vector<int>>{board.Line(0.2, 0, 1.8, 0)}));
  const auto triangle = board.canvas.CallsOf("Polygon");
  ASSERT_EQ(triangle.size(), 1u);
  // The tip rests on the level line at the datum's x, and the base is 0.8 m above it.
  EXPECT_EQ(triangle[0].arguments, board.Points({{1, 0}, {0.2, -0.8}, {1.8, -0.8}}));
  EXPECT_EQ(triangle[0].brush.GetColour(), Colours::maroon);
  EXPECT_TRUE(graphic.IsAtCrossSection(M(1.5), M(0.5)));  // below the line, where nothing is drawn
  EXPECT_FALSE(graphic.IsAtCrossSection(M(1.9), M(0)));

  Board plan(DrawingView::Plan);
  plan.Paint(graphic);
  EXPECT_TRUE(plan.canvas.Calls().empty());
  EXPECT_FALSE(graphic.IsAtPlan(M(1), M(0)));
  plan.Handles(graphic);
  const auto frame = FrameOf(plan.canvas);
  ASSERT_EQ(frame.size(), 4u);
  // The frame in plan reuses the section symbol's box, with its vertical numbers, -0.8 to 0, read
  // as y.
  const auto box = Grown(plan.Box(0.2, -0.8, 1.8, 0));
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(frame[i], box[i], 1) << i;
}

TEST(ObservationPointGraphic, MarkerKeepsItsWorldSizeAcrossScales) {
  auto point = std::make_shared<ObservationPoint>("P", "");
  ObservationPointGraphic graphic(point);
  Board at100, at50(DrawingView::CrossSection, 50);
  at100.Paint(graphic);
  at50.Paint(graphic);
  // The circle is 1.2 m across, which is 44.4 pixels at 37 a metre and 90 at 75. Doubling the
  // first gives 88.8, so the last check needs some slack for the rounding.
  const auto a = at100.canvas.CallsOf("Ellipse")[0].arguments;
  const auto b = at50.canvas.CallsOf("Ellipse")[0].arguments;
  EXPECT_TRUE(PixelsNear(a, at100.Box(-0.6, -0.6, 0.6, 0.6)));
  EXPECT_TRUE(PixelsNear(b, at50.Box(-0.6, -0.6, 0.6, 0.6)));
  // 37 pixels a metre at 1:100 and 75 at 1:50: about twice as large.
  EXPECT_NEAR(b[2] - b[0], 2 * (a[2] - a[0]), 2);
}

}  // namespace
}  // namespace Morrowfell::testing
