/*
 * Checks how the pad, strip and circular footing graphics draw, are hit and are framed in
 * cross-section, plan and elevation. The helpers build a footing in metres, a Board paints its
 * graphic on a recording canvas, and the recorded calls are compared with pixel boxes worked out
 * by the same Board's adapter. Hit tests need no canvas: they go straight to the graphic with
 * lengths. The horizontal axis is x in cross-section and plan but y in elevation, which decides
 * most of the expected numbers.
 */
#include "GraphicTestSupport.h"

#include <graphics/CircularFootingGraphic.h>
#include <graphics/PadFootingGraphic.h>
#include <graphics/StripFootingGraphic.h>

namespace Morrowfell::testing {
namespace {

// B = L = diameter 1.5 m, thickness 1 m: the footings' defaults, placed at (x, y, depth).
template <class F>
std::shared_ptr<F> Footing(double x, double y, double depth) {
  // Sets only what the three kinds have in common; the size setters differ by kind and are called
  // in the helpers below.
  auto footing = std::make_shared<F>("F", "");
  footing->SetX(M(x));
  footing->SetY(M(y));
  footing->SetDepth(M(depth));
  footing->SetThickness(M(1.0));
  return footing;
}

std::shared_ptr<PadFooting> Pad(double x = 0, double y = 0, double depth = 0) {
  auto pad = Footing<PadFooting>(x, y, depth);
  pad->SetBreadth(M(1.5));
  pad->SetLength(M(1.5));
  return pad;
}
// The breadth here is 1.0 m, so a strip reaches 0.5 m either side of x where the pad and circle
// reach 0.75 m. It gets no length, since the strip is drawn and hit right across the view along y.
std::shared_ptr<StripFooting> Strip(double x = 0, double y = 0, double depth = 0) {
  auto strip = Footing<StripFooting>(x, y, depth);
  strip->SetBreadth(M(1.0));
  return strip;
}
std::shared_ptr<CircularFooting> Circle(double x = 0, double y = 0, double depth = 0) {
  auto circle = Footing<CircularFooting>(x, y, depth);
  circle->SetDiameter(M(1.5));
  return circle;
}

TEST(FootingGraphic, PadFootingFillsItsPixelsInGrey) {
  auto pad = Pad();
  PadFootingGraphic graphic(pad);
  Board board;
  board.Paint(graphic);
  // Origin at (370, 185), 37 px a metre: x -0.75..0.75 m and depth 0..1 m, right and bottom excluded.
  ASSERT_EQ(board.canvas.Calls().size(), 1u);
  const auto& call = board.canvas.Calls().front();
  EXPECT_EQ(call.operation, "Rectangle");
  // Half the breadth is 0.75 * 37 = 27.75 pixels, so the sides fall at 342.25 and 397.75 and are
  // both cut down to whole pixels, 342 and 397. The underside is 185 + 37 = 222.
  EXPECT_EQ(call.arguments, (std::vector<int>{342, 185, 397, 222}));
  EXPECT_EQ(call.pen.colour, Colours::gray);
  EXPECT_EQ(call.brush.GetColour(), Colours::gray);
  EXPECT_EQ(call.brush.Style(), BrushStyle::solid);
  EXPECT_EQ(call.pen.width, 1);
  // The painting leaves the canvas as it found it.
  EXPECT_EQ(board.canvas.GetPen(), Pen{});
  EXPECT_EQ(board.canvas.GetBrush(), Brush{});
}

struct ShapeCase {
  const char* name;
  // Called once for each case, so every case paints a new graphic on a new footing and no state
  // passes from one view to the next.
  std::function<GraphicPtr()> make;
  DrawingView view;
  const char* operation;
  // World rectangle; NaN stands for the view's own edge.
  double left, top, right, bottom;
};

// NaN can't clash with a real coordinate, but it compares unequal even to itself, so it has to be
// found with std::isnan and not with ==.
constexpr double edge = std::numeric_limits<double>::quiet_NaN();

TEST(FootingGraphic, EachKindDrawsOneShapeInEachView) {
  // Footings at x = 2, y = -1, depth -0.5 (above the datum).
  const auto pad = [] { return PadFootingGraphic::Create(Pad(2, -1, -0.5)); };
  const auto strip = [] { return StripFootingGraphic::Create(Strip(2, -1, -0.5)); };
  const auto circle = [] { return CircularFootingGraphic::Create(Circle(2, -1, -0.5)); };
  // With x = 2 and y = -1, the pad spans x 1.25 to 2.75 in cross-section but y -1.75 to -0.25 in
  // elevation. The strip has no ends along y, so its top and bottom in plan and its left and right
  // in elevation are the view's edges. Only the circle's plan is an ellipse; from the side it
  // looks like the pad.
  const std::vector<ShapeCase> cases = {
      {"pad", pad, DrawingView::CrossSection, "Rectangle", 1.25, -0.5, 2.75, 0.5},
      {"pad", pad, DrawingView::Plan, "Rectangle", 1.25, -1.75, 2.75, -0.25},
      {"pad", pad, DrawingView::Elevation, "Rectangle", -1.75, -0.5, -0.25, 0.5},
      {"strip", strip, DrawingView::CrossSection, "Rectangle", 1.5, -0.5, 2.5, 0.5},
      {"strip", strip, DrawingView::Plan, "Rectangle", 1.5, edge, 2.5, edge},
      {"strip", strip, DrawingView::Elevation, "Rectangle", edge, -0.5, edge, 0.5},
      {"circle", circle, DrawingView::CrossSection, "Rectangle", 1.25, -0.5, 2.75, 0.5},
      {"circle", circle, DrawingView::Plan, "Ellipse", 1.25, -1.75, 2.75, -0.25},
      {"circle", circle, DrawingView::Elevation, "Rectangle", -1.75, -0.5, -0.25, 0.5},
  };
  for (const auto& c : cases) {
    Board board(c.view);
    // Taken from this case's board because the extents depend on the view: the vertical range is
    // depth in cross-section and elevation but y in plan.
    const LengthRect view = board.adapter.ViewRect();
    const auto or_edge = [](double value, const Length& side) { return std::isnan(value) ? side.SIValue() : value; };
    auto graphic = c.make();
    board.Paint(*graphic);
    // An ASSERT, because front() below must not be called on an empty list.
    ASSERT_EQ(board.canvas.Calls().size(), 1u) << c.name;
    EXPECT_EQ(board.canvas.Calls().front().operation, c.operation) << c.name;
    EXPECT_EQ(board.canvas.Calls().front().arguments,
              board.Box(or_edge(c.left, view.Left()), or_edge(c.top, view.Top()), or_edge(c.right, view.Right()),
                        or_edge(c.bottom, view.Bottom())))
        << c.name << " in view " << int(c.view);
  }
}

struct HitCase {
  const char* name;
  DrawingView view;
  // Metres along the view's horizontal and vertical axes: x and depth, x and y, or y and depth, in
  // the order of the switch in the test below.
  double h, v;
  bool hit;
};

// The hit band is taller than the drawn shape: it runs from one thickness above the top face to
// the underside. With the top at 2 m and a thickness of 1 m, depths 1.0 to 3.0 hit, while 0.9 and
// 3.1 miss. Points exactly on an edge count as hits, so changing a <= to a < would fail here.
TEST(FootingGraphic, HitTestsCoverTheTopFaceBandAndTheEdges) {
  // All three at x = 0, y = 0, depth 2 m, thickness 1 m; half breadth 0.75 (pad, circle) or 0.5 (strip).
  auto pad = PadFootingGraphic::Create(Pad(0, 0, 2));
  auto strip = StripFootingGraphic::Create(Strip(0, 0, 2));
  // In plan the circle is hit by its bounding square, not its outline: the corner (0.75, 0.75) is
  // about 1.06 m from the centre, beyond the 0.75 m radius, and still hits.
  auto circle = CircularFootingGraphic::Create(Circle(0, 0, 2));
  const std::vector<std::pair<GraphicPtr, std::vector<HitCase>>> cases = {
      {pad,
       {{"half a thickness above the top face", DrawingView::CrossSection, 0, 1.5, true},
        {"one thickness above, on the band's edge", DrawingView::CrossSection, 0, 1.0, true},
        {"half a thickness below the underside", DrawingView::CrossSection, 0, 3.5, false},
        {"inside the drawn band, low half", DrawingView::CrossSection, 0, 2.9, true},
        {"on the side edge", DrawingView::CrossSection, 0.75, 2, true},
        {"just past the side edge", DrawingView::CrossSection, 0.76, 2, false},
        {"plan corner", DrawingView::Plan, -0.75, 0.75, true},
        {"plan past the length", DrawingView::Plan, 0, 0.8, false},
        {"elevation on the length's edge", DrawingView::Elevation, 0.75, 2.5, true},
        {"elevation past it", DrawingView::Elevation, 0.8, 2.5, false}}},
      {strip,
       {{"cross-section on the edge", DrawingView::CrossSection, 0.5, 2, true},
        {"cross-section past the edge", DrawingView::CrossSection, 0.51, 2, false},
        {"plan at any y", DrawingView::Plan, 0.2, 9.5, true},
        {"plan beside the band", DrawingView::Plan, 0.6, 0, false},
        {"elevation at any y", DrawingView::Elevation, -9.0, 2.9, true},
        {"elevation below the band", DrawingView::Elevation, 0, 3.1, false}}},
      {circle,
       {{"plan corner of the bounding square", DrawingView::Plan, 0.75, 0.75, true},
        {"plan past the square", DrawingView::Plan, 0.75, 0.76, false},
        {"cross-section edge", DrawingView::CrossSection, -0.75, 1.0, true},
        {"elevation edge", DrawingView::Elevation, 0.75, 3.0, true},
        {"elevation above the band", DrawingView::Elevation, 0, 0.9, false}}},
  };
  for (const auto& [graphic, hits] : cases) {
    for (const auto& c : hits) {
      bool hit = false;
      // Each view has its own hit method, and calling the wrong one would swap the meaning of h
      // and v.
      switch (c.view) {
        case DrawingView::CrossSection: hit = graphic->IsAtCrossSection(M(c.h), M(c.v)); break;
        case DrawingView::Plan: hit = graphic->IsAtPlan(M(c.h), M(c.v)); break;
        case DrawingView::Elevation: hit = graphic->IsAtElevation(M(c.h), M(c.v)); break;
      }
      EXPECT_EQ(hit, c.hit) << c.name;
    }
  }
}

TEST(FootingGraphic, StripFootingFrameInPlanIsClippedToTheViewAtTheBand) {
  StripFootingGraphic graphic(Strip(0, 0, 0));
  Board board(DrawingView::Plan);
  board.Handles(graphic);
  // The view's y range, -10 to 10 m, stands in for the strip's missing ends.
  const auto band = board.Box(-0.5, -10, 0.5, 10);
  const auto frame = FrameOf(board.canvas);
  // FrameOf gives an empty vector unless exactly one FrameRect was recorded, so this must stop the
  // test before the frame is indexed.
  ASSERT_EQ(frame.size(), 4u);
  // 5 pixels either side of the band, and the view's own top and bottom: not collapsed at the origin.
  EXPECT_NEAR(frame[0], band[0] - 5, 1);
  EXPECT_NEAR(frame[2], band[2] + 5, 1);
  EXPECT_NEAR(frame[1], band[1], 1);
  EXPECT_NEAR(frame[3], band[3], 1);
  // The frame is recorded as FrameRect, so the Rectangle calls of this painting are the handles
  // alone.
  const auto handles = board.canvas.CallsOf("Rectangle");
  ASSERT_EQ(handles.size(), 4u);
  for (const auto& handle : handles) {
    EXPECT_EQ(handle.pen.colour, Colours::blue);
    EXPECT_NEAR(handle.arguments[2] - handle.arguments[0], 10, 1);
    // The centre of a handle must lie on a left or right side and also on a top or bottom side of
    // the frame, which puts it at a corner. Halving in whole pixels can shift it by one, hence the
    // tolerance.
    const int cx = (handle.arguments[0] + handle.arguments[2]) / 2,
              cy = (handle.arguments[1] + handle.arguments[3]) / 2;
    EXPECT_TRUE(std::abs(cx - frame[0]) <= 1 || std::abs(cx - frame[2]) <= 1) << handle;
    EXPECT_TRUE(std::abs(cy - frame[1]) <= 1 || std::abs(cy - frame[3]) <= 1) << handle;
  }
}

TEST(FootingGraphic, PadFrameStandsFivePixelsOutsideTheShape) {
  PadFootingGraphic graphic(Pad(1, 0, 1));
  Board board;
  board.Handles(graphic, true);
  // x = 1 with half the breadth, 0.75, either side, and from the depth of 1 m down one thickness
  // to 2 m.
  const auto shape = board.Box(0.25, 1, 1.75, 2);
  const auto frame = FrameOf(board.canvas);
  ASSERT_EQ(frame.size(), 4u);
  // Compared within a pixel, since the frame's edges pass through lengths and back to pixels.
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(frame[i], Grown(shape)[i], 1) << i;
  EXPECT_EQ(board.canvas.CallsOf("FrameRect").front().brush.GetColour(), Colours::blue);
}

// The graphic must read the footing at each call and keep no copy of its size. The second Paint
// clears the canvas first, so front() is the new shape, now 1.5 m either side of x = 0. The hit at
// x = 1.4 would have missed with the old half breadth of 0.75.
TEST(FootingGraphic, AnEditedFootingIsDrawnAnewByTheSameGraphic) {
  auto pad = Pad();
  PadFootingGraphic graphic(pad);
  Board board;
  board.Paint(graphic);
  pad->SetBreadth(M(3.0));
  board.Paint(graphic);
  EXPECT_EQ(board.canvas.Calls().front().arguments, board.Box(-1.5, 0, 1.5, 1));
  EXPECT_TRUE(graphic.IsAtCrossSection(M(1.4), M(0.5)));
}

}  // namespace
}  // namespace Morrowfell::testing
