/*
 * Checks the force, moment and combination graphics by painting them on a Board and comparing the
 * recorded canvas calls with points converted by the same Board. Expected shapes are written in
 * metres in the axes of the view under test. Frames and hit tests are asked of the graphic
 * directly, without painting. Since sizes do not depend on the magnitude of an action, the numbers
 * follow from its position and direction alone.
 */
#include "GraphicTestSupport.h"

#include <graphics/CombinationOfActionsGraphic.h>
#include <graphics/ForceActionGraphic.h>
#include <graphics/MomentActionGraphic.h>

#include <drawing/GraphicsFactory.h>
#include <morrowfell/ClassName.h>

namespace Morrowfell::testing {
namespace {

typedef Action::Force Force;
typedef Action::Moment Moment;

// Takes metres and kN. F_x and F_z come first as the two components seen in cross-section, with
// F_y and Y last and optional, so the order differs from that of SetF().
std::shared_ptr<ForceAction> ForceAt(double x, double depth, double fx, double fz, double fy = 0, double y = 0) {
  auto force = std::make_shared<ForceAction>("F", "");
  force->SetX(M(x));
  force->SetY(M(y));
  force->SetDepth(M(depth));
  force->SetF(Force(fx * 1000), Force(fy * 1000), Force(fz * 1000));
  return force;
}

// Takes metres and kNm, with the components in the usual x, y, z order, unlike ForceAt().
std::shared_ptr<MomentAction> MomentAt(double x, double depth, double mx, double my, double mz, double y = 0) {
  auto moment = std::make_shared<MomentAction>("M", "");
  moment->SetX(M(x));
  moment->SetY(M(y));
  moment->SetDepth(M(depth));
  moment->SetM(Moment(mx * 1000), Moment(my * 1000), Moment(mz * 1000));
  return moment;
}

// The head lists its tip first and then the two ends of its base. The shaft is h and v of the tip,
// then of the tail; the frame is left, top, right, bottom.
struct ArrowCase {
  const char* name;
  double fx, fz;
  std::vector<std::pair<double, double>> head;
  std::vector<double> shaft;  // from, to
  std::vector<double> frame;
};

// The shaft is 3 long, and the head 1 long and 1 wide. The frame is the shaft grown by 0.5 all
// round: for F_x > 0 it runs from -1 to 2 at depth 1, which gives -1.5 to 2.5 by 0.5 to 1.5. The
// head is turned about its tip, so the order of its base's ends turns with it and can be compared
// exactly.
TEST(ForceActionGraphic, ArrowEndsOnThePointAlongTheForce) {
  // At (X, D) = (2, 1) in cross-section.
  const std::vector<ArrowCase> cases = {
      {"F_x > 0", 10, 0, {{2, 1}, {1, 0.5}, {1, 1.5}}, {2, 1, -1, 1}, {-1.5, 0.5, 2.5, 1.5}},
      {"F_x of 1000 kN, same arrow", 1000, 0, {{2, 1}, {1, 0.5}, {1, 1.5}}, {2, 1, -1, 1}, {-1.5, 0.5, 2.5, 1.5}},
      {"F_x < 0", -10, 0, {{2, 1}, {3, 1.5}, {3, 0.5}}, {2, 1, 5, 1}, {1.5, 0.5, 5.5, 1.5}},
      {"F_z > 0, downwards", 0, 10, {{2, 1}, {2.5, 0}, {1.5, 0}}, {2, 1, 2, -2}, {1.5, -2.5, 2.5, 1.5}},
      {"F_z < 0, upwards", 0, -10, {{2, 1}, {1.5, 2}, {2.5, 2}}, {2, 1, 2, 4}, {1.5, 0.5, 2.5, 4.5}},
  };
  for (const auto& c : cases) {
    ForceActionGraphic graphic(ForceAt(2, 1, c.fx, c.fz));
    Board board;
    board.Paint(graphic);
    const auto& calls = board.canvas.Calls();
    // One call for the head and one for the shaft. This has to be an ASSERT, as calls[0] is read
    // next.
    ASSERT_EQ(calls.size(), 2u) << c.name;
    EXPECT_EQ(calls[0].operation, "Polygon");
    EXPECT_EQ(calls[0].arguments, board.Points(c.head)) << c.name;
    EXPECT_EQ(calls[0].pen.colour, Colours::maroon);
    EXPECT_EQ(calls[0].brush.GetColour(), Colours::maroon);
    EXPECT_EQ(calls[0].brush.Style(), BrushStyle::solid);
    EXPECT_EQ(Strokes(board.canvas).front(), board.Line(c.shaft[0], c.shaft[1], c.shaft[2], c.shaft[3])) << c.name;
    const LengthRect frame = graphic.Bounds(DrawingView::CrossSection);
    EXPECT_EQ(frame, LengthRect(M(c.frame[0]), M(c.frame[1]), M(c.frame[2]), M(c.frame[3]))) << c.name;
  }
}

// Left and top edges belong to the frame, right and bottom edges do not, so a point on the border
// of two adjoining frames hits just one of them.
TEST(ForceActionGraphic, HitTestIsHalfOpenOnTheFrame) {
  ForceActionGraphic graphic(ForceAt(2, 1, 10, 0));
  const std::vector<std::tuple<double, double, bool>> points = {
      {-1.5, 0.5, true},   // left-top corner
      {2.49, 1.49, true},  // just inside the right-bottom corner
      {2.5, 1, false},     // right edge
      {0, 1.5, false},     // bottom edge
      {-1.51, 1, false},   // left of the frame
  };
  for (const auto& [h, v, hit] : points) EXPECT_EQ(graphic.IsAtCrossSection(M(h), M(v)), hit) << h << ", " << v;
}

TEST(ForceActionGraphic, AForceOutOfTheViewsPlaneIsNeitherDrawnNorHitButStillFramed) {
  // Only F_y: nothing in cross-section, an arrow in plan and elevation.
  ForceActionGraphic graphic(ForceAt(0, 0, 0, 0, 10));
  Board section;
  section.Paint(graphic);
  EXPECT_TRUE(section.canvas.Calls().empty());
  // The point lies inside the frame expected below, so the miss shows that the hit test looks at
  // the force in the view and not only at the frame.
  EXPECT_FALSE(graphic.IsAtCrossSection(M(-1), M(0)));
  section.Handles(graphic);
  // The frame of a force along +x: to the left of the point.
  EXPECT_EQ(graphic.Bounds(DrawingView::CrossSection), LengthRect(M(-3.5), M(-0.5), M(0.5), M(0.5)));
  EXPECT_EQ(section.canvas.CallsOf("FrameRect").size(), 1u);

  Board plan(DrawingView::Plan);
  plan.Paint(graphic);
  // F_y > 0 points up the plan: the shaft comes from below (smaller y).
  EXPECT_EQ(Strokes(plan.canvas).front(), plan.Line(0, 0, 0, -3));
  EXPECT_TRUE(graphic.IsAtPlan(M(0), M(-1)));
  Board elevation(DrawingView::Elevation);
  elevation.Paint(graphic);
  // Elevation has Y as its horizontal axis, so the same force points to the right here and its
  // tail lies at -3.
  EXPECT_EQ(Strokes(elevation.canvas).front(), elevation.Line(0, 0, -3, 0));
}

// The head lists its tip first, as in ArrowCase. Start and end are not interchangeable: the arc
// runs counter-clockwise on the screen from one to the other. From (0, 1.5) to (-1.5, 0) in
// cross-section, where v grows downwards, it passes right and top and leaves the bottom-left
// quarter open. Swapped, the points would describe that quarter alone.
struct CurlCase {
  const char* name;
  DrawingView view;
  double mx, my, mz;
  std::vector<std::pair<double, double>> head;
  // Radial start and end points of the arc about (0, 0), radius 1.5.
  std::pair<double, double> start, end;
};

// The turn is judged on the screen, so the sign of v matters: a head at v = 1.5 is at the bottom
// in cross-section and elevation but at the top in plan. A head pointing right therefore turns
// clockwise at the top and counter-clockwise at the bottom.
TEST(MomentActionGraphic, CurlTurnsClockwiseOnTheScreenForAPositiveMoment) {
  const std::vector<CurlCase> cases = {
      {"M_y > 0, open bottom-left",
       DrawingView::CrossSection,
       0,
       5,
       0,
       {{-1, 1.5}, {0, 1}, {0, 2}},
       {0, 1.5},
       {-1.5, 0}},
      {"M_y < 0, open bottom-right",
       DrawingView::CrossSection,
       0,
       -5,
       0,
       {{1, 1.5}, {0, 1}, {0, 2}},
       {1.5, 0},
       {0, 1.5}},
      {"M_z > 0, head at the top", DrawingView::Plan, 0, 0, 5, {{1, 1.5}, {0, 1}, {0, 2}}, {0, 1.5}, {1.5, 0}},
      {"M_z < 0, head at the bottom", DrawingView::Plan, 0, 0, -5, {{1, -1.5}, {0, -2}, {0, -1}}, {1.5, 0}, {0, -1.5}},
      // The elevation draws -M_x: a positive M_x turns counter-clockwise there.
      {"M_x > 0 in elevation", DrawingView::Elevation, 5, 0, 0, {{1, 1.5}, {0, 1}, {0, 2}}, {1.5, 0}, {0, 1.5}},
  };
  for (const auto& c : cases) {
    MomentActionGraphic graphic(MomentAt(0, 0, c.mx, c.my, c.mz));
    Board board(c.view);
    board.Paint(graphic);
    const auto& calls = board.canvas.Calls();
    ASSERT_EQ(calls.size(), 2u) << c.name;
    EXPECT_EQ(calls[0].operation, "Polygon");
    // Heads are compared as point sets: the order of the base's ends differs between views.
    auto head = calls[0].arguments;
    auto expected = board.Points(c.head);
    EXPECT_EQ(head[0], expected[0]) << c.name;
    EXPECT_EQ(head[1], expected[1]) << c.name;
    // Elements 3 and 5 are the v values of the base's ends. Both ends have h = 0 in each case, so
    // v alone tells them apart.
    EXPECT_EQ(std::set<int>({head[3], head[5]}), std::set<int>({expected[3], expected[5]})) << c.name;
    EXPECT_EQ(calls[1].operation, "Arc");
    // An Arc call records the four numbers of the ellipse's box first, then the start and end
    // points.
    const std::vector<int> arc(calls[1].arguments.begin() + 4, calls[1].arguments.end());
    EXPECT_EQ(arc, (std::vector<int>{board.H(c.start.first), board.V(c.start.second), board.H(c.end.first),
                                     board.V(c.end.second)}))
        << c.name;
    // The ellipse's box, which the canvas normalises (in plan its top lies below its bottom).
    const auto& box = calls[1].arguments;
    EXPECT_EQ((std::vector<int>{std::min(box[0], box[2]), std::min(box[1], box[3]), std::max(box[0], box[2]),
                                std::max(box[1], box[3])}),
              board.Box(-1.5, -1.5, 1.5, 1.5))
        << c.name;
  }
}

// With M_x alone there is nothing to show in cross-section. Unlike a force out of the view's
// plane, such a moment gets no selection frame either. X = 1 plays no part in elevation, where the
// curl is centred on Y = 0.
TEST(MomentActionGraphic, OnlyTheViewsMomentIsDrawnHitAndFramed) {
  MomentActionGraphic graphic(MomentAt(1, 2, 5, 0, 0));
  Board section;
  section.Paint(graphic);
  EXPECT_TRUE(section.canvas.Calls().empty());
  section.Handles(graphic);
  EXPECT_TRUE(section.canvas.Calls().empty());
  EXPECT_FALSE(graphic.IsAtCrossSection(M(1), M(2)));
  // In elevation at (Y, D) = (0, 2): the square 0 +- 1.5 by 2 +- 1.5, half-open.
  EXPECT_TRUE(graphic.IsAtElevation(M(-1.5), M(0.5)));
  EXPECT_FALSE(graphic.IsAtElevation(M(1.5), M(2)));
  EXPECT_FALSE(graphic.IsAtElevation(M(0), M(3.5)));
  Board elevation(DrawingView::Elevation);
  elevation.Handles(graphic, true);
  EXPECT_EQ(elevation.canvas.CallsOf("FrameRect").size(), 1u);
}

// The factory is a process-wide singleton, so the member graphics are registered under the class
// names of their items before each test, and a test does not depend on another having run first.
class CombinationOfActionsGraphicTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& factory = GraphicsFactory::Instance();
    factory.Register(ClassName(typeid(ForceAction)), &ForceActionGraphic::Create);
    factory.Register(ClassName(typeid(MomentAction)), &MomentActionGraphic::Create);
  }
  std::shared_ptr<CombinationOfActions> Combination(std::vector<std::shared_ptr<DirectAction>> members) {
    auto combination = std::make_shared<CombinationOfActions>("C", "");
    for (auto& member : members) combination->AddAction(member);
    return combination;
  }
};

// The box reaches 1.5 beyond the members' points sideways: x from -2 to 4 gives -3.5 to 5.5, and y
// from -1 to 3 gives -2.5 to 4.5. In depth it runs from the tails of the arrows, 1 - 3 = -2, to
// 1.5 below their points, 2.5.
TEST_F(CombinationOfActionsGraphicTest, MembersBoxAndChildSearch) {
  auto left = ForceAt(-2, 1, 0, 10, 0, -1);
  auto right = ForceAt(4, 1, 0, 10, 0, 3);
  auto combination = Combination({left, right});
  CombinationOfActionsGraphic graphic(combination);
  EXPECT_TRUE(graphic.IsComposite());
  EXPECT_EQ(graphic.Bounds(DrawingView::CrossSection), LengthRect(M(-3.5), M(-2), M(5.5), M(2.5)));
  EXPECT_EQ(graphic.Bounds(DrawingView::Plan), LengthRect(M(-3.5), M(-2.5), M(5.5), M(4.5)));
  EXPECT_EQ(graphic.Bounds(DrawingView::Elevation), LengthRect(M(-2.5), M(-2), M(4.5), M(2.5)));

  // On the right member's arrow (coming down onto (4, 1)): that member; in the box on no arrow: none.
  EXPECT_EQ(graphic.ChildAtCrossSection(M(4), M(0)), right);
  EXPECT_EQ(graphic.ChildAtCrossSection(M(1), M(2)), nullptr);
  EXPECT_TRUE(graphic.IsAtCrossSection(M(1), M(2)));
  // The box is half-open like the frames of single actions: its right edge at 5.5 is already
  // outside.
  EXPECT_FALSE(graphic.IsAtCrossSection(M(5.5), M(2)));
  graphic.SelectChild(right);
  EXPECT_EQ(graphic.GetSelectedChild(), right);
  graphic.DeselectChild();
  EXPECT_EQ(graphic.GetSelectedChild(), nullptr);
}

// The calls come in painting order, so index 0 is the resultant and index 1 the member drawn over
// it. The solid pen and brush at index 1 also show that the dashed, hollow style does not leak
// into the members.
TEST_F(CombinationOfActionsGraphicTest, ResultantIsDashedAndHollowUnderTheSolidMembers) {
  // One member along -x at (0, 0): the resultant points the same way.
  auto member = ForceAt(0, 0, -5, 0);
  CombinationOfActionsGraphic graphic(Combination({member}));
  Board board;
  board.Paint(graphic);
  const auto polygons = board.canvas.CallsOf("Polygon");
  ASSERT_EQ(polygons.size(), 2u);
  const auto strokes = Strokes(board.canvas);
  ASSERT_EQ(strokes.size(), 2u);
  // A force along -x comes from the right, so its tail is at +3.
  EXPECT_EQ(strokes[0], board.Line(0, 0, 3, 0));
  EXPECT_EQ(polygons[0].pen.style, PenStyle::dash);
  EXPECT_EQ(polygons[0].brush.Style(), BrushStyle::clear);
  EXPECT_EQ(polygons[1].pen.style, PenStyle::solid);
  EXPECT_EQ(polygons[1].brush.Style(), BrushStyle::solid);
  EXPECT_EQ(polygons[1].pen.colour, Colours::maroon);
}

TEST_F(CombinationOfActionsGraphicTest, WithoutResultantInAViewItIsNeverHitThere) {
  // Two opposite vertical forces cancel; only the members are drawn and nothing hits.
  auto combination = Combination({ForceAt(0, 0, 0, 10), ForceAt(0, 0, 0, -10)});
  CombinationOfActionsGraphic graphic(combination);
  // (0, -1) lies on the shaft of the downward member, yet the combination is not hit, because its
  // hit test needs a resultant in the view.
  EXPECT_FALSE(graphic.IsAtCrossSection(M(0), M(-1)));
  Board board;
  board.Paint(graphic);
  for (const auto& call : board.canvas.Calls()) EXPECT_EQ(call.pen.style, PenStyle::solid) << call;
  // One head for each member and none for the resultant.
  EXPECT_EQ(board.canvas.CallsOf("Polygon").size(), 2u);
  // Without members the box is all zero and only a resultant moment could be hit.
  CombinationOfActionsGraphic empty(Combination({}));
  EXPECT_EQ(empty.Bounds(DrawingView::CrossSection), LengthRect());
  EXPECT_FALSE(empty.IsAtCrossSection(M(0), M(0)));
}

}  // namespace
}  // namespace Morrowfell::testing
