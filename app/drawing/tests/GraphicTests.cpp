/*
 * Checks where graphics put dots, boxes, selection frames and offsets, using a canvas that records
 * calls for later reading. Mapped joins such a canvas to an adapter with default bounds, which at
 * 1:100 give 37 pixels a metre, x = 0 at column 370 and depth 0 at row 185; the expected pixels
 * rest on those figures. Tests paint through the adapter and read the calls back with Dots or
 * FrameOf. BoxGraphic is a minimal concrete graphic that logs the views it drew. The factory tests
 * share one instance, so a registration outlasts its test unless it is undone.
 */
#include <drawing/GraphicGrid.h>
#include <drawing/GraphicsFactory.h>
#include <drawing/RecordingCanvas.h>
#include <drawing/SpaceItemGraphic.h>

#include <engineering/ReferencePoints.h>
#include <morrowfell/ClassName.h>
#include <platform/Error.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <stdexcept>

namespace Morrowfell {
namespace {

typedef Quantity<0, 1, 0> Length;
Length M(double metres) { return Length(metres); }

// Canvas and adapter for one test. The adapter is given a pointer to the canvas, so the canvas is
// declared first and destroyed last.
struct Mapped {
  explicit Mapped(DrawingView view = DrawingView::CrossSection, unsigned scale = 100) {
    adapter.SetCanvas(&canvas);
    adapter.SetView(view);
    adapter.SetScale(scale);
  }
  RecordingCanvas canvas;
  CanvasAdapter adapter;
};

// A graphic of a rectangle that notes what was asked of it.
class BoxGraphic : public SpaceItemGraphic {
 public:
  BoxGraphic(ItemPtr item, LengthRect box) : SpaceItemGraphic(std::move(item)), box_(box) {}
  bool IsAtCrossSection(const Length& h, const Length& v) const override { return box_.Contains(h, v); }
  bool IsAtPlan(const Length& h, const Length& v) const override { return box_.Contains(h, v); }
  bool IsAtElevation(const Length& h, const Length& v) const override { return box_.Contains(h, v); }
  // Maroon differs from the canvas's initial black pen and white brush, so a test can tell both
  // that this ran before the drawing and that the old tools came back.
  void PrepareCanvas(CanvasAdapter& adapter) override {
    adapter.GetCanvas()->GetPen().colour = Colours::maroon;
    adapter.GetCanvas()->GetBrush().SetColour(Colours::maroon);
  }
  void DrawCrossSection(CanvasAdapter& adapter) override { Draw(adapter, "cross-section"); }
  // Throws only after the view is noted and the rectangle drawn, so the failure strikes while the
  // maroon pen and brush are in use.
  void DrawPlan(CanvasAdapter& adapter) override {
    Draw(adapter, "plan");
    if (fail) throw std::runtime_error("plan failed");
  }
  void DrawElevation(CanvasAdapter& adapter) override { Draw(adapter, "elevation"); }
  void DrawCrossSectionHandles(CanvasAdapter& adapter, bool dragging) override { Frame(adapter, dragging); }
  void DrawPlanHandles(CanvasAdapter& adapter, bool dragging) override { Frame(adapter, dragging); }
  void DrawElevationHandles(CanvasAdapter& adapter, bool dragging) override { Frame(adapter, dragging); }

  std::vector<std::string> drawn;
  bool fail = false;

 private:
  void Draw(CanvasAdapter& adapter, const char* view) {
    drawn.push_back(view);
    adapter.Rectangle(box_);
  }
  void Frame(CanvasAdapter& adapter, bool dragging) { PaintSelectionFrame(adapter, box_, dragging, true); }
  // Read in the axes of whichever view is painted: across by depth in a cross-section, x by y in
  // plan.
  LengthRect box_;
};

std::shared_ptr<ObservationPoint> PointAt(double x, double y, double depth) {
  auto point = std::make_shared<ObservationPoint>("P", "");
  point->SetX(M(x));
  point->SetY(M(y));
  point->SetDepth(M(depth));
  return point;
}

// Collects the dots as (column, row) pairs. A set ignores order and repeats, so two dots falling
// on one pixel would show up as a lower count.
std::set<std::pair<int, int>> Dots(const RecordingCanvas& canvas) {
  std::set<std::pair<int, int>> dots;
  for (const auto& call : canvas.CallsOf("SetPixel")) {
    EXPECT_EQ(call.colour, Colours::gray);
    dots.insert({call.arguments[0], call.arguments[1]});
  }
  return dots;
}

// The edges carry no dots: x runs from -9 to 9 inside -10..10 m and depth from -4 to 9 inside
// -5..10 m. The first dot is at column 370 - 333 = 37 and row 185 - 148 = 37.
TEST(GraphicGrid, DotsEveryMetreStrictlyInsideTheViewAt1To100) {
  Mapped m;
  const GraphicGrid grid(M(1), M(1), GraphicGrid::dots, Colours::gray, true);
  grid.Paint(m.adapter);
  std::set<std::pair<int, int>> expected;
  for (int x = -9; x <= 9; ++x)
    for (int depth = -4; depth <= 9; ++depth) expected.insert({370 + 37 * x, 185 + 37 * depth});
  EXPECT_EQ(Dots(m.canvas), expected);
  EXPECT_EQ(m.canvas.GetPen().colour, Colours::black) << "pen given back";
}

// A centimetre of paper is scale / 100 metres, but 1:150 keeps a spacing of 1 m rather than 1.5 m.
TEST(GraphicGrid, SpacingIsOneCentimetreOfPaperAtEveryScale) {
  const struct {
    unsigned scale;
    double spacing;
    // Counts leave out the edges. At 1:200, x = -8..8 in steps of 2 gives 9 and depth -4..8 gives
    // 7; at 1:1000 only the origin is left, because 10 m falls on the edge.
    std::size_t dots;  // over x -10..10 m and depth -5..10 m
  } cases[] = {{100, 1, 19 * 14},  {150, 1, 19 * 14},  {200, 2, 9 * 7},     {1000, 10, 1},
               {50, 0.5, 39 * 29}, {20, 0.2, 99 * 74}, {10, 0.1, 199 * 149}};
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(GraphicGrid::DotSpacing(c.scale).SIValue(), c.spacing) << "1:" << c.scale;
    Mapped m(DrawingView::CrossSection, c.scale);
    GraphicGrid(M(1), M(1), GraphicGrid::dots, Colours::gray, true).Paint(m.adapter);
    EXPECT_EQ(Dots(m.canvas).size(), c.dots) << "1:" << c.scale;
  }
}

TEST(GraphicGrid, APartlyVisiblePictureGetsTheSameDotsWhereItIsSeen) {
  Mapped whole, part;
  const GraphicGrid grid(M(1), M(1), GraphicGrid::dots, Colours::gray, true);
  grid.Paint(whole.adapter);
  // Columns 111 to 296 and rows 74 to 185 hold 6 x 4 = 24 of the 266 dots. The bound of half the
  // dots below therefore leaves room for some painted just outside this rectangle.
  const PixelRect seen{100, 50, 300, 200};
  part.canvas.SetVisibleRect(seen);
  grid.Paint(part.adapter);
  const auto part_dots = Dots(part.canvas);
  for (const auto& dot : Dots(whole.canvas)) {
    const bool inside =
        dot.first >= seen.left && dot.first < seen.right && dot.second >= seen.top && dot.second < seen.bottom;
    if (inside) {
      EXPECT_TRUE(part_dots.count(dot)) << dot.first << ", " << dot.second;
    }
  }
  EXPECT_LT(part_dots.size(), Dots(whole.canvas).size() / 2) << "the rest is skipped";
}

TEST(Graphic, PaintDrawsTheAdaptersViewBetweenASavedPenAndBrush) {
  BoxGraphic graphic(PointAt(0, 0, 0), LengthRect(M(0), M(0), M(1), M(1)));
  // One graphic serves all three passes, so its log grows to three entries, while each pass gets a
  // fresh canvas.
  for (auto view : {DrawingView::CrossSection, DrawingView::Plan, DrawingView::Elevation}) {
    Mapped m(view);
    graphic.Paint(m.adapter);
    // The first recorded call already carries the maroon pen, which shows that PrepareCanvas ran
    // before the view was drawn.
    EXPECT_EQ(m.canvas.Calls().at(0).pen.colour, Colours::maroon);
    EXPECT_EQ(m.canvas.GetPen().colour, Colours::black);
    EXPECT_EQ(m.canvas.GetBrush().GetColour(), Colours::white);
  }
  EXPECT_EQ(graphic.drawn, (std::vector<std::string>{"cross-section", "plan", "elevation"}));
  EXPECT_EQ(graphic.HitTolerance(), Length(0.1));
  EXPECT_FALSE(graphic.IsComposite());
  EXPECT_FALSE(graphic.ChildAtPlan(M(0), M(0)));
}

TEST(Graphic, AFailedOrUnknownViewStillGivesBackPenAndBrush) {
  BoxGraphic graphic(PointAt(0, 0, 0), LengthRect(M(0), M(0), M(1), M(1)));
  graphic.fail = true;
  Mapped plan(DrawingView::Plan);
  EXPECT_THROW(graphic.Paint(plan.adapter), std::runtime_error);
  EXPECT_EQ(plan.canvas.GetPen().colour, Colours::black);
  EXPECT_EQ(plan.canvas.GetBrush().GetColour(), Colours::white);

  // A value outside the three views ends in an error whose text names the method that refused it.
  Mapped odd(static_cast<DrawingView>(7));
  for (bool handles : {false, true}) {
    try {
      handles ? graphic.PaintHandles(odd.adapter, false) : graphic.Paint(odd.adapter);
      // Reached only if nothing was thrown. It is not a fatal failure, so the pen check and the
      // other pass still run.
      ADD_FAILURE() << "no error";
    } catch (const InternalError& e) {
      EXPECT_STREQ(e.what(), handles ? "Graphic::PaintHandles" : "Graphic::Paint");
    }
    EXPECT_EQ(odd.canvas.GetPen().colour, Colours::black);
  }
}

// The frame and the four handles drawn by PaintHandles: frame, then handles TL, BL, TR, BR.
struct Framed {
  PixelRect frame;
  std::vector<PixelRect> handles;
};

// Reads back what PaintHandles drew: one FrameRect call, and each Rectangle call as a handle.
// ASSERT macros need a void function, so the early return is what keeps frames[0] from being read
// on an empty list.
Framed FrameOf(const RecordingCanvas& canvas) {
  Framed framed;
  const auto frames = canvas.CallsOf("FrameRect");
  EXPECT_EQ(frames.size(), 1u);
  if (frames.empty()) return framed;
  const auto& f = frames[0].arguments;
  framed.frame = {f[0], f[1], f[2], f[3]};
  EXPECT_EQ(frames[0].brush.GetColour(), Colours::blue);
  for (const auto& call : canvas.CallsOf("Rectangle")) {
    const auto& r = call.arguments;
    framed.handles.push_back({r[0], r[1], r[2], r[3]});
    EXPECT_EQ(call.brush.GetColour(), Colours::blue);
    EXPECT_EQ(call.brush.Style(), BrushStyle::solid);
    EXPECT_EQ(call.pen.colour, Colours::blue);
  }
  return framed;
}

// One pixel of slack, because a frame grown in pixels is turned into lengths and back, with
// truncation on the way.
void ExpectNear(int actual, int expected, const char* what) { EXPECT_NEAR(actual, expected, 1) << what; }

// Handles are 10-pixel squares centred on the frame's four corners.
void ExpectHandlesOnCorners(const Framed& f) {
  ASSERT_EQ(f.handles.size(), 4u);
  const PixelPoint corners[] = {{f.frame.left, f.frame.top},
                                {f.frame.left, f.frame.bottom},
                                {f.frame.right, f.frame.top},
                                {f.frame.right, f.frame.bottom}};
  // Each corner is matched against all handles, so their drawing order does not matter. For a
  // corner at (346, 0) the handle must span columns 341 to 351 and rows -5 to 5, give or take a
  // pixel.
  for (const auto& corner : corners) {
    bool found = false;
    for (const auto& h : f.handles) {
      found |= std::abs(h.left - (corner.x - 5)) <= 1 && std::abs(h.right - (corner.x + 5)) <= 1 &&
               std::abs(h.top - (corner.y - 5)) <= 1 && std::abs(h.bottom - (corner.y + 5)) <= 1;
    }
    EXPECT_TRUE(found) << "no handle at " << corner.x << ", " << corner.y;
  }
}

TEST(Graphic, AFrameReachingPastThePlanIsClippedToItNotCollapsed) {
  // A strip footing 1 m wide in plan: a band over the whole height of the view.
  Mapped m(DrawingView::Plan);
  // The sides are at 370 - 18.5 and 370 + 18.5, truncated to 351 and 388. The band already touches
  // rows 0 and 740, so growing it by five pixels would leave the view there; the frame stops at
  // those edges while its sides still grow.
  BoxGraphic strip(PointAt(0, 0, 0), LengthRect(M(-0.5), M(-10), M(0.5), M(10)));
  strip.PaintHandles(m.adapter, false);
  const Framed f = FrameOf(m.canvas);
  ExpectNear(f.frame.left, 351 - 5, "left");
  ExpectNear(f.frame.right, 388 + 5, "right");
  ExpectNear(f.frame.top, 0, "top");
  ExpectNear(f.frame.bottom, 740, "bottom");
  ExpectHandlesOnCorners(f);
}

TEST(Graphic, AFrameCrossingTheLeftEdgeOfAMirroredCrossSectionIsClipped) {
  Mapped m;
  m.adapter.SetMirrored(true);
  // Mirrored, x = 10 m is column 0. The 9.5 m side falls at 18.5, cut to 18, and the 10.5 m side
  // at -18.5, outside the view.
  BoxGraphic pad(PointAt(0, 0, 0), LengthRect(M(9.5), M(0), M(10.5), M(1)));
  pad.PaintHandles(m.adapter, false);
  const Framed f = FrameOf(m.canvas);
  ExpectNear(f.frame.left, 0, "left: x = 10 m in a mirrored view");
  ExpectNear(f.frame.right, 18 + 5, "right: x = 9.5 m");
  ExpectNear(f.frame.top, 185 - 5, "top");
  ExpectNear(f.frame.bottom, 222 + 5, "bottom");
  ExpectHandlesOnCorners(f);
}

TEST(Graphic, AFrameInsideTheViewIsWhereTheGrownPixelsSay) {
  for (auto view : {DrawingView::CrossSection, DrawingView::Plan}) {
    Mapped m(view);
    const LengthRect box(M(1), M(1), M(2.5), M(3));
    BoxGraphic graphic(PointAt(0, 0, 0), box);
    graphic.PaintHandles(m.adapter, false);
    // Grown in pixels, mapped back as it comes and mapped again.
    PixelRect grown = m.adapter.ToPixelRect(box);
    grown = {grown.left - 5, grown.top - 5, grown.right + 5, grown.bottom + 5};
    // The expected frame goes through the same two mappings, so truncation affects both sides
    // alike and the comparison can be exact.
    EXPECT_EQ(FrameOf(m.canvas).frame, m.adapter.ToPixelRect(m.adapter.ToLengthRect(grown)));
  }
}

// Each offset is the argument less the item's own coordinate: 5 - 2, 5 - 3 and 5 - 4. Three
// different coordinates make a mix-up of axes visible.
TEST(SpaceItemGraphic, OffsetsAreMeasuredFromTheItemsPosition) {
  BoxGraphic graphic(PointAt(2, 3, 4), LengthRect());
  EXPECT_EQ(graphic.OffsetX(M(5)), M(3));
  EXPECT_EQ(graphic.OffsetY(M(5)), M(2));
  EXPECT_EQ(graphic.OffsetDepth(M(5)), M(1));
}

GraphicPtr MakeBox(std::shared_ptr<const Item> item) { return std::make_shared<BoxGraphic>(item, LengthRect()); }
// Returns a hidden graphic, so visibility tells which of the two creators was used.
GraphicPtr MakeOtherBox(std::shared_ptr<const Item> item) {
  auto graphic = std::make_shared<BoxGraphic>(item, LengthRect());
  graphic->SetVisible(false);
  return graphic;
}

TEST(GraphicsFactory, TheFirstCreatorOfAClassStaysAndUnknownClassesAreNotDrawn) {
  auto& factory = GraphicsFactory::Instance();
  const std::string key = ClassName(typeid(ObservationPoint));
  // Succeeds only for the first creator of this class, so nothing may have registered one on the
  // shared factory before.
  EXPECT_TRUE(factory.Register(key, &MakeBox));
  EXPECT_FALSE(factory.Register(key, &MakeOtherBox));
  const auto item = PointAt(1, 1, 1);
  const GraphicPtr graphic = factory.Create(item);
  ASSERT_TRUE(graphic);
  EXPECT_TRUE(graphic->IsVisible()) << "made by the first creator";
  EXPECT_EQ(graphic->GetItem(), item);
  // A class without a creator and a null item both give a null graphic rather than an error.
  EXPECT_FALSE(factory.Create(std::make_shared<OrdnanceDatum>("D", "")));
  EXPECT_FALSE(factory.Create(nullptr));
}

TEST(GraphicsFactory, AStripGraphicComesFromTheRegisteredCreatorAndIsShown) {
  auto& factory = GraphicsFactory::Instance();
  const auto item = PointAt(0, 0, 0);
  EXPECT_FALSE(factory.CreateStripGraphic(item)) << "no creator yet";
  // This creator returns a hidden box, so the visibility check below proves that
  // CreateStripGraphic itself shows the graphic.
  factory.RegisterStripGraphic(&MakeOtherBox);
  const GraphicPtr graphic = factory.CreateStripGraphic(item);
  ASSERT_TRUE(std::dynamic_pointer_cast<BoxGraphic>(graphic));
  EXPECT_EQ(graphic->GetItem(), item);
  EXPECT_TRUE(graphic->IsVisible()) << "the creator made it hidden";
  EXPECT_FALSE(factory.CreateStripGraphic(nullptr));
  // Puts the shared factory back to having no strip creator, the state the first check of this
  // test relies on.
  factory.RegisterStripGraphic(nullptr);
}

}  // namespace
}  // namespace Morrowfell
