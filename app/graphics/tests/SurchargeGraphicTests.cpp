/*
 * Tests the uniform surcharge graphic: a band of arrows standing on the loaded surface in section,
 * and a hatched area in plan. The band's height follows from the pressure, and both the drawing
 * and the hit tests depend on it. SpaceItem::half_space limits the load to one side of x = 0,
 * chosen by the surcharge's own x, and it is shared by the whole program. Drawing is read back
 * from the recording canvas, while hits are asked of the graphic directly.
 */
#include "GraphicTestSupport.h"

#include <graphics/UniformSurchargeGraphic.h>

#include <engineering/SpaceItem.h>
#include <surcharges/UniformSurcharges.h>

namespace Morrowfell::testing {
namespace {

// The half-space flag is one for the whole program: every test leaves it as it found it.
class UniformSurchargeGraphicTest : public ::testing::Test {
 protected:
  // GoogleTest runs this even when a failed ASSERT leaves the test body early, so the flag can't
  // leak into the next test as it could from a reset at the end of the body.
  void TearDown() override { SpaceItem::half_space = false; }
  static std::shared_ptr<CustomUniformSurcharge> Surcharge(double kPa, double x = 0, double depth = 0) {
    auto surcharge = std::make_shared<CustomUniformSurcharge>("Q", "");
    // The quantity is in pascals, so 10 kPa is passed as 10000.
    surcharge->SetMagnitude(Quantity<1, -1, -2>(kPa * 1000));
    surcharge->SetX(M(x));
    surcharge->SetDepth(M(depth));
    return surcharge;
  }
};

TEST_F(UniformSurchargeGraphicTest, BandHeightGrowsWithThePressure) {
  // The height is 0.4 m plus 0.1 m for each kPa: 10 kPa gives 0.4 + 1.0 = 1.4 m. Without pressure
  // the 0.4 m that remains is the height of an arrow head.
  for (const auto& [kPa, height] : std::vector<std::pair<double, double>>{{10, 1.4}, {50, 5.4}, {0, 0.4}})
    EXPECT_NEAR(UniformSurchargeGraphic(Surcharge(kPa)).BandHeight().SIValue(), height, 1e-12) << kPa;
}

TEST_F(UniformSurchargeGraphicTest, ArrowsEveryFortyCentimetresAcrossTheSection) {
  UniformSurchargeGraphic graphic(Surcharge(10));
  Board board;
  board.Paint(graphic);
  const auto heads = board.canvas.CallsOf("Polygon");
  const auto blocks = board.canvas.CallsOf("Rectangle");
  const auto strokes = Strokes(board.canvas);
  // -10 m to 10 m inclusive.
  ASSERT_EQ(heads.size(), 51u);
  // One arrow is a head, a shaft and a block at its tail. The view is 20 m wide, so 20 / 0.4 + 1 =
  // 51 arrows, and the extra stroke in the next count is the loaded surface, drawn last.
  ASSERT_EQ(blocks.size(), 51u);
  ASSERT_EQ(strokes.size(), 52u);
  for (int i = 0; i < 5; ++i) {
    const double x = -10 + 0.4 * i;
    EXPECT_EQ(heads[i].arguments, board.Points({{x, 0}, {x + 0.2, -0.4}, {x - 0.2, -0.4}})) << x;
    EXPECT_EQ(strokes[i], board.Line(x, 0, x, -1.4)) << x;
    EXPECT_EQ(blocks[i].arguments, board.Box(x - 0.1, -1.4, x + 0.1, -1.2)) << x;
    EXPECT_EQ(heads[i].pen.colour, Colours::red);
    EXPECT_EQ(heads[i].brush.GetColour(), Colours::red);
  }
  EXPECT_EQ(strokes.back(), board.Line(-10, 0, 10, 0));

  // A band from 0 to 1 m has arrows at 0, 0.4 and 0.8 m.
  board.canvas.Clear();
  // DrawBand is called without Board.Paint, which would have cleared the canvas, so that is done
  // by hand above. A fourth arrow would be at 1.2 m, beyond the band's end.
  graphic.DrawBand(board.adapter, M(1), M(0), M(0));
  const auto short_band = board.canvas.CallsOf("Polygon");
  ASSERT_EQ(short_band.size(), 3u);
  EXPECT_EQ(short_band[2].arguments[0], board.H(0.8));
}

TEST_F(UniformSurchargeGraphicTest, OnlyTheArrowsInThePartBeingPaintedAreDrawn) {
  UniformSurchargeGraphic graphic(Surcharge(10));
  Board board;
  // Pixels 370 to 444: x from 0 to 2 m.
  board.canvas.SetVisibleRect(PixelRect{board.H(0), 0, board.H(2), 500});
  // Paint clears the recorded calls first, so the visible rectangle set above has to outlast that
  // clearing.
  board.Paint(graphic);
  // Collects the pixel of each head's tip, which is the first point of its polygon.
  std::vector<int> drawn;
  for (const auto& head : board.canvas.CallsOf("Polygon")) drawn.push_back(head.arguments[0]);
  // Every arrow that reaches into the part is drawn, and none far from it.
  for (double x : {0.0, 0.4, 1.2, 2.0}) EXPECT_NE(std::find(drawn.begin(), drawn.end(), board.H(x)), drawn.end()) << x;
  // Allows arrows up to 0.8 m, two spacings, outside the part on either side, so the exact cut-off
  // is left open.
  for (int pixel : drawn) EXPECT_TRUE(pixel >= board.H(-0.8) && pixel <= board.H(2.8)) << pixel;
  // The loaded surface still runs across the view.
  EXPECT_EQ(Strokes(board.canvas).back(), board.Line(-10, 0, 10, 0));
  // A band wholly above or below the part draws no arrow.
  board.canvas.SetVisibleRect(PixelRect{0, board.V(3), 740, board.V(9)});
  board.Paint(graphic);
  // The band covers depths -1.4 to 0, wholly above the part from 3 to 9 m.
  EXPECT_TRUE(board.canvas.CallsOf("Polygon").empty());
}

TEST_F(UniformSurchargeGraphicTest, HitInTheBandWhateverXAndOnItsSideInHalfSpace) {
  // Kept in a variable because its x is moved later, which changes the loaded side under the same
  // graphic.
  auto surcharge = Surcharge(10, 2);
  UniformSurchargeGraphic graphic(surcharge);
  for (const auto& [v, hit] : std::vector<std::pair<double, bool>>{
           {-1.3, true}, {-0.1, true}, {-1.4, true}, {0, true}, {-1.5, false}, {0.1, false}}) {
    // Both limits of the band, -1.4 and 0, count as hits, and h has no influence while the
    // half-space flag is off.
    EXPECT_EQ(graphic.IsAtCrossSection(M(-7), M(v)), hit) << v;
    EXPECT_EQ(graphic.IsAtElevation(M(7), M(v)), hit) << v;
  }
  EXPECT_TRUE(graphic.IsAtPlan(M(-9), M(9)));

  SpaceItem::half_space = true;
  EXPECT_FALSE(graphic.IsAtCrossSection(M(-1), M(-1)));
  // The surcharge's x is 2, above zero, so the right half carries the load and x = 1 hits.
  EXPECT_TRUE(graphic.IsAtCrossSection(M(1), M(-1)));
  // In elevation the side test falls on y.
  EXPECT_FALSE(graphic.IsAtElevation(M(-1), M(-1)));
  EXPECT_FALSE(graphic.IsAtPlan(M(-1), M(0)));
  Board board;
  board.Paint(graphic);
  // The first arrow now stands at x = 0 and not at the view's left edge.
  EXPECT_EQ(board.canvas.CallsOf("Polygon").front().arguments[0], board.H(0));
  EXPECT_EQ(Strokes(board.canvas).back(), board.Line(0, 0, 10, 0));
  // At x = 0 the left half is used.
  surcharge->SetX(M(0));
  EXPECT_TRUE(graphic.IsAtCrossSection(M(-1), M(-1)));
  EXPECT_FALSE(graphic.IsAtCrossSection(M(1), M(-1)));
}

TEST_F(UniformSurchargeGraphicTest, PlanIsCrossHatchedWithoutAFrame) {
  // The negative x has no effect until the flag is set below; then the left half, -10 to 0, is
  // hatched.
  UniformSurchargeGraphic graphic(Surcharge(10, -3));
  Board board(DrawingView::Plan);
  board.Paint(graphic);
  ASSERT_EQ(board.canvas.Calls().size(), 1u);
  EXPECT_EQ(board.canvas.Calls()[0].arguments, board.Box(-10, -10, 10, 10));
  EXPECT_EQ(board.canvas.Calls()[0].brush.Style(), BrushStyle::diagonal_cross);
  EXPECT_EQ(board.canvas.Calls()[0].brush.GetColour(), Colours::red);
  board.Handles(graphic);
  EXPECT_TRUE(board.canvas.Calls().empty());
  SpaceItem::half_space = true;
  board.Paint(graphic);
  EXPECT_EQ(board.canvas.Calls()[0].arguments, board.Box(-10, -10, 0, 10));
}

TEST_F(UniformSurchargeGraphicTest, OtherUniformKindsDrawAsACustomOneOfTheirPressure) {
  auto highway = std::make_shared<HighwaySurcharge>("Road", "");
  UniformSurchargeGraphic road(highway);
  // Surcharge multiplies by 1000, so the road's pressure is divided by 1000 first. This one is put
  // at x = 0 and depth 0, and the comparison relies on the road's own defaults drawing in the same
  // place.
  UniformSurchargeGraphic custom(Surcharge(highway->Magnitude().SIValue() / 1000));
  Board a, b;
  a.Paint(road);
  b.Paint(custom);
  // Stops the test on unequal counts, since the loop indexes both lists by the length of the
  // first.
  ASSERT_EQ(a.canvas.Calls().size(), b.canvas.Calls().size());
  for (std::size_t i = 0; i < a.canvas.Calls().size(); ++i)
    EXPECT_EQ(a.canvas.Calls()[i].arguments, b.canvas.Calls()[i].arguments) << i;
}

}  // namespace
}  // namespace Morrowfell::testing
