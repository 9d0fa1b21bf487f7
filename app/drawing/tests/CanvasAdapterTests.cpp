/*
 * Checks how lengths in metres become pixels in the three views, by drawing on a recording canvas
 * and comparing exact numbers. Resolution and scale give whole pixels per metre, the bounds place
 * the origin, and the view and mirror flag choose the axis and its sign; drawing calls pass
 * through the same mapping and are read back from the canvas. With the default bounds, 1:100 and
 * 96 dots per inch, a cross-section is 740 by 555 pixels with its origin at (370, 185), and a plan
 * has its origin at (370, 370).
 */
#include <drawing/CanvasAdapter.h>
#include <drawing/RecordingCanvas.h>

#include <platform/Error.h>

#include <gtest/gtest.h>

#include <numbers>

namespace Morrowfell {
namespace {

typedef Quantity<0, 1, 0> Length;

Length M(double metres) { return Length(metres); }

// An adapter on a recording canvas of the given resolution, mapped.
struct Mapped {
  // The adapter keeps a pointer to the canvas beside it, so the canvas is declared first and
  // outlives it. A copy of this struct would still point at the first one's canvas.
  explicit Mapped(int dpi = 96, unsigned scale = 100) : canvas(dpi, dpi) {
    adapter.SetCanvas(&canvas);
    adapter.UpdateMapping();
    adapter.SetScale(scale);
  }
  RecordingCanvas canvas;
  CanvasAdapter adapter;
};

TEST(CanvasAdapter, WholePixelsPerMetreAtEachScale) {
  const struct {
    unsigned scale;
    int dpi;
    // The resolution over 0.0254 and the scale, cut to a whole number: 96 / 0.0254 / 100 = 37.8
    // gives 37, and 120 dots per inch gives 47.2, so 47.
    int per_metre;
  } cases[] = {{10, 96, 377}, {20, 96, 188}, {50, 96, 75},  {100, 96, 37},
               {200, 96, 18}, {500, 96, 7},  {1000, 96, 3}, {100, 120, 47}};
  for (const auto& c : cases) {
    Mapped m(c.dpi, c.scale);
    EXPECT_EQ(m.adapter.PixelsPerMetreX(), c.per_metre) << "1:" << c.scale << " at " << c.dpi;
    EXPECT_EQ(m.adapter.PixelsPerMetreDepth(), c.per_metre) << "1:" << c.scale;
    EXPECT_EQ(m.adapter.PixelsPerMetreY(), -c.per_metre) << "y grows upwards in a cross-section";
  }
}

TEST(CanvasAdapter, EachViewPutsTheOriginAndTheEdgesOnTheirPixels) {
  Mapped m;
  auto& a = m.adapter;
  // The default bounds start at x = -10 and depth -5, so the origin lies 10 * 37 = 370 pixels
  // across and 5 * 37 = 185 down.
  EXPECT_EQ(a.HorizontalPixel(M(0)), 370);
  EXPECT_EQ(a.VerticalPixel(M(0)), 185);
  EXPECT_EQ(a.HorizontalPixel(M(-10)), 0);
  EXPECT_EQ(a.VerticalPixel(M(-5)), 0);

  a.SetMirrored(true);
  EXPECT_EQ(a.PixelsPerMetreX(), -37);
  // Mirrored, x = 10 takes the left edge. The origin stays at 370 because the default bounds reach
  // equally far to both sides.
  EXPECT_EQ(a.HorizontalPixel(M(10)), 0);
  EXPECT_EQ(a.HorizontalPixel(M(0)), 370);
  EXPECT_EQ(a.HorizontalPixel(M(-10)), 740);

  a.SetMirrored(false);
  a.SetView(DrawingView::Plan);
  // Plan turns y round: the largest y, 10, lies on the top row and the origin 370 pixels below it.
  EXPECT_EQ(a.VerticalPixel(M(10)), 0);
  EXPECT_EQ(a.VerticalPixel(M(0)), 370);
  EXPECT_LT(a.VerticalPixel(M(3)), a.VerticalPixel(M(2))) << "a larger y is higher on the screen";

  // Elevation: y across, from Y.min, whatever the mirror flag says.
  CanvasAdapter::ViewBounds bounds;
  bounds.Y = {M(-4), M(6)};
  a.SetBounds(bounds);
  a.SetView(DrawingView::Elevation);
  EXPECT_EQ(a.PixelsPerMetreY(), 37);
  EXPECT_EQ(a.HorizontalPixel(M(-4)), 0);
  // (0 - (-4)) * 37 = 148. The uneven bounds make a mistaken mirroring visible, as it would put
  // the origin at 6 * 37 = 222.
  EXPECT_EQ(a.HorizontalPixel(M(0)), 148);
  a.SetMirrored(true);
  EXPECT_EQ(a.HorizontalPixel(M(-4)), 0);
  EXPECT_EQ(a.HorizontalPixel(M(0)), 148);
  EXPECT_EQ(a.VerticalPixel(M(0)), 185);
}

TEST(CanvasAdapter, PixelsMapBackToLengthsWithoutRounding) {
  Mapped m;
  // Pixel 371 is one beyond the origin and so stands for 1/37 m, kept as a fraction. A length
  // mapped to a pixel and back can therefore differ by up to a pixel's worth.
  EXPECT_DOUBLE_EQ(m.adapter.HorizontalLength(371).SIValue(), 1.0 / 37);
  EXPECT_DOUBLE_EQ(m.adapter.VerticalLength(185 + 74).SIValue(), 2.0);
  m.adapter.SetView(DrawingView::Plan);
  EXPECT_DOUBLE_EQ(m.adapter.VerticalLength(0).SIValue(), 10.0);
}

// Lengths that fall on a whole pixel take the pixel of the extended-precision product (0.6 m at 1:50
// is pixel 44 beyond the origin, not 45), whichever way the pixel is worked out.
TEST(CanvasAdapter, EveryLengthTakesThePixelOfTheExtendedProduct) {
  for (unsigned scale : {10u, 50u, 100u, 1000u}) {
    Mapped mapped(96, scale);
    const CanvasAdapter& adapter = mapped.adapter;
    // The reference multiplies in long double and then cuts towards zero. The double nearest to
    // 0.6 is slightly below it, so times 75 it falls just short of 45; a product rounded to double
    // would become 45 exactly and land one pixel further.
    const auto reference = [](double metres, int per_metre, int origin) {
      return static_cast<int>(static_cast<long double>(metres) * per_metre + origin);
    };
    for (int i = -3000; i <= 3000; ++i) {
      // The factors cover lengths on and off whole pixels, positions relative to the left bound,
      // and values so close to zero that the origin's pixel hangs on the last bits.
      for (double metres : {i * 0.1, i * 0.01, i * 0.4 - 10.0, i / 3.0, i * 1e-12}) {
        ASSERT_EQ(adapter.HorizontalPixel(M(metres)),
                  reference(metres, adapter.PixelsPerMetreX(), adapter.OriginPixelX()))
            << metres << " m at 1:" << scale;
        ASSERT_EQ(adapter.VerticalPixel(M(metres)),
                  reference(metres, adapter.PixelsPerMetreDepth(), adapter.OriginPixelDepth()))
            << metres << " m at 1:" << scale;
      }
    }
  }
  Mapped at_fifty(96, 50);
  EXPECT_EQ(at_fifty.adapter.HorizontalPixel(M(0.6)) - at_fifty.adapter.OriginPixelX(), 44);
}

TEST(CanvasAdapter, ScalesAreClampedNotSnappedAndStepRoundTheSet) {
  CanvasAdapter a;
  const struct {
    // 5 and 5000 are pulled to the ends, where the next step wraps round. 37 is kept as it is, and
    // its neighbours are 20 and 50.
    unsigned set, stored, smaller, larger;
  } cases[] = {{5, 10, 1000, 20}, {5000, 1000, 500, 10}, {37, 37, 20, 50}, {100, 100, 50, 200}};
  for (const auto& c : cases) {
    a.SetScale(c.set);
    EXPECT_EQ(a.Scale(), c.stored) << c.set;
    EXPECT_EQ(a.NextSmallerScale(), c.smaller) << c.set;
    EXPECT_EQ(a.NextLargerScale(), c.larger) << c.set;
  }
  EXPECT_EQ(CanvasAdapter::DefaultScale(), 100u);
}

TEST(CanvasAdapter, PixelRectanglesAreNormalisedLengthRectanglesAreNot) {
  Mapped m;
  m.adapter.SetView(DrawingView::Plan);
  // In plan the top (larger y) of a world rectangle given as (left, 2, right, 1) lies lower.
  const PixelRect pixels = m.adapter.ToPixelRect(LengthRect(M(1), M(2), M(0), M(1)));
  // x = 1 and 0 map to 407 and 370 and are swapped into order; y = 2 and 1 map to 296 and 333.
  // Going back, the upper pixel gives y = 2, so the top stays larger than the bottom.
  EXPECT_EQ(pixels, (PixelRect{370, 296, 407, 333}));
  const LengthRect back = m.adapter.ToLengthRect(pixels);
  EXPECT_GT(back.Top(), back.Bottom()) << "mapped back as it comes, upside down in plan";
}

TEST(Rect, IntersectionNeedsAnOverlapWithArea) {
  const LengthRect a(M(0), M(0), M(2), M(2));
  // The two meet along x = 2 with no width in common, which gives the default rectangle and not a
  // thin one.
  EXPECT_EQ(LengthRect::Intersection(a, LengthRect(M(2), M(0), M(3), M(2))), LengthRect()) << "touching edge";
  EXPECT_EQ(LengthRect::Intersection(a, LengthRect(M(1), M(-1), M(3), M(1))), LengthRect(M(1), M(0), M(2), M(1)));
  EXPECT_EQ(LengthRect(M(2), M(3), M(0), M(1)).Normalized(), LengthRect(M(0), M(1), M(2), M(3)));
}

TEST(CanvasAdapter, PrimitivesDrawAtTheMappedPixels) {
  Mapped m;
  auto& a = m.adapter;
  a.Polygon({});
  EXPECT_TRUE(m.canvas.Calls().empty()) << "an empty polygon draws nothing";

  // MoveTo adds no call of its own; its point shows up as the start of the next line, which is why
  // six drawing calls leave five records.
  a.MoveTo(M(0), M(0));
  a.LineTo(M(1), M(2));
  a.Rectangle(LengthRect(M(1), M(2), M(0), M(1)));
  a.Polygon({LengthPoint(M(0), M(0)), LengthPoint(M(1), M(0)), LengthPoint(M(0), M(1))});
  m.canvas.GetPen().colour = Colours::red;
  a.SetPixel(M(1), M(1));
  a.TextOut(M(-10), M(-5), "label");
  const auto& calls = m.canvas.Calls();
  ASSERT_EQ(calls.size(), 5u);
  EXPECT_EQ(calls[0].from, (PixelPoint{370, 185}));
  EXPECT_EQ(calls[0].arguments, (std::vector<int>{407, 259}));
  EXPECT_EQ(calls[1].arguments, (std::vector<int>{370, 222, 407, 259}));
  EXPECT_EQ(calls[2].arguments, (std::vector<int>{370, 185, 407, 185, 370, 222}));
  EXPECT_EQ(calls[3].operation, "SetPixel");
  EXPECT_EQ(calls[3].colour, Colours::red) << "a pixel takes the pen's colour";
  EXPECT_EQ(calls[4].arguments, (std::vector<int>{0, 0}));
  EXPECT_EQ(calls[4].text, "label");
}

TEST(CanvasAdapter, ArcAboutACentreRunsFromTheStartToTheEndOfTheSweep) {
  Mapped m;
  // A quarter from 0° to 90°: start on the right of the centre, end below it (depth grows downwards).
  m.adapter.Arc(M(0), M(0), M(1), Angle(0), Angle(90));
  const auto& call = m.canvas.Calls().at(0);
  EXPECT_EQ(call.operation, "Arc");
  EXPECT_EQ(call.arguments, (std::vector<int>{333, 148, 407, 222, 407, 185, 370, 222}));
}

TEST(CanvasAdapter, FillViewUsesTheColourOnlyForTheCall) {
  Mapped m;
  m.canvas.GetBrush().SetColour(Colours::green);
  m.adapter.FillView(Colours::white);
  const auto& call = m.canvas.Calls().at(0);
  EXPECT_EQ(call.arguments, (std::vector<int>{0, 0, 740, 555}));
  // The recorded call keeps a copy of the brush as it was when drawing, so it still shows white
  // after the canvas has green back.
  EXPECT_EQ(call.brush.GetColour(), Colours::white);
  EXPECT_EQ(m.canvas.GetBrush().GetColour(), Colours::green);
}

TEST(CanvasAdapter, TheOriginAxesCrossTheWholeViewInSilver) {
  const struct {
    DrawingView view;
    std::vector<int> first, second;  // from x, from y, to x, to y
  } cases[] = {
      {DrawingView::CrossSection, {0, 185, 740, 185}, {370, 0, 370, 555}},
      {DrawingView::Plan, {0, 370, 740, 370}, {370, 740, 370, 0}},
      {DrawingView::Elevation, {0, 185, 740, 185}, {370, 0, 370, 555}},
  };
  for (const auto& c : cases) {
    Mapped m;
    m.adapter.SetView(c.view);
    m.adapter.DrawOrigin();
    const auto lines = m.canvas.CallsOf("LineTo");
    ASSERT_EQ(lines.size(), 2u);
    const auto& l1 = lines[0];
    const auto& l2 = lines[1];
    EXPECT_EQ((std::vector<int>{l1.from.x, l1.from.y, l1.arguments[0], l1.arguments[1]}), c.first);
    EXPECT_EQ((std::vector<int>{l2.from.x, l2.from.y, l2.arguments[0], l2.arguments[1]}), c.second);
    EXPECT_EQ(l1.pen.colour, Colours::silver);
    EXPECT_EQ(m.canvas.GetPen().colour, Colours::black) << "the pen colour is given back";
  }
  Mapped m;
  // A value outside the three views reaches the error branch. The exception is caught by hand so
  // that its text can be compared, and the pen has to be black again even when drawing is left
  // this way.
  m.adapter.SetView(static_cast<DrawingView>(3));
  try {
    m.adapter.DrawOrigin();
    FAIL() << "no error for an unknown view";
  } catch (const InternalError& e) {
    EXPECT_STREQ(e.what(), "CanvasAdapter::DrawOrigin");
  }
  EXPECT_EQ(m.canvas.GetPen().colour, Colours::black);
}

TEST(CanvasAdapter, CopiesSettingsButKeepsItsOwnCanvas) {
  Mapped board;
  board.adapter.SetScale(50);
  board.adapter.SetView(DrawingView::Plan);
  board.adapter.SetMirrored(true);
  board.adapter.SetPlanBounds(LengthRect(M(-30), M(-30), M(30), M(30)));
  RecordingCanvas ruler_canvas(120, 120);
  CanvasAdapter ruler;
  ruler.SetCanvas(&ruler_canvas);
  ruler.CopySettingsFrom(board.adapter);
  EXPECT_EQ(ruler.GetCanvas(), &ruler_canvas);
  EXPECT_EQ(ruler.Scale(), 50u);
  EXPECT_EQ(ruler.View(), DrawingView::Plan);
  EXPECT_TRUE(ruler.IsMirrored());
  EXPECT_EQ(ruler.ViewRect(), LengthRect(M(-30), M(-30), M(30), M(30)));
  // 120 / 0.0254 / 50 = 94.5, cut to 94 and negative because the mirror flag was copied. The
  // board's own 96 dots per inch would have given -75.
  EXPECT_EQ(ruler.PixelsPerMetreX(), -94) << "mapped on its own canvas's resolution";
}

}  // namespace
}  // namespace Morrowfell
