#include "GraphicTestSupport.h"

#include <graphics/WaterTableGraphic.h>

namespace Morrowfell::testing {
namespace {

template <class T>
std::shared_ptr<T> Table(double x, double depth) {
  auto table = std::make_shared<T>("W");
  table->SetX(M(x));
  table->SetDepth(M(depth));
  return table;
}

class WaterTableGraphicTest : public ::testing::Test {
 protected:
  void TearDown() override { SpaceItem::half_space = false; }
};

const std::vector<std::vector<double>> ground_water_lines = {
    {-0.6, 2.0, 0.6, 2.0}, {-0.45, 2.15, 0.45, 2.15}, {-0.3, 2.3, 0.3, 2.3}, {-0.15, 2.45, 0.15, 2.45}};

std::vector<std::vector<int>> Lines(const Board& board, const std::vector<std::vector<double>>& lines) {
  std::vector<std::vector<int>> pixels;
  for (const auto& l : lines) pixels.push_back(board.Line(l[0], l[1], l[2], l[3]));
  return pixels;
}

TEST_F(WaterTableGraphicTest, GroundWaterTableTriangleAndFourLines) {
  WaterTableGraphic<GroundWaterTable> graphic(Table<GroundWaterTable>(0, 2));
  Board board;
  board.Paint(graphic);
  const auto triangle = board.canvas.CallsOf("Polygon");
  ASSERT_EQ(triangle.size(), 1u);
  EXPECT_EQ(triangle[0].arguments, board.Points({{0, 2}, {-0.6, 1.4}, {0.6, 1.4}}));
  EXPECT_EQ(triangle[0].pen.colour, Colours::blue);
  EXPECT_EQ(triangle[0].brush.GetColour(), Colours::blue);
  EXPECT_EQ(Strokes(board.canvas), Lines(board, ground_water_lines));
}

TEST_F(WaterTableGraphicTest, LinearSeepagePiecesKeepToTheOuterEnds) {
  WaterTableGraphic<LinearSeepageWaterTable> graphic(Table<LinearSeepageWaterTable>(0, 2));
  Board board;
  board.Paint(graphic);
  EXPECT_EQ(Strokes(board.canvas), Lines(board, {{-0.6, 2, 0.6, 2},
                                                 {-0.6, 2.15, -0.15, 2.15},
                                                 {0.15, 2.15, 0.6, 2.15},
                                                 {-0.6, 2.3, -0.3, 2.3},
                                                 {0.3, 2.3, 0.6, 2.3},
                                                 {-0.6, 2.45, -0.45, 2.45},
                                                 {0.45, 2.45, 0.6, 2.45}}));
}

TEST_F(WaterTableGraphicTest, StandingWaterSurfaceAndTidalStrokes) {
  auto table = Table<StandingWaterTable>(0, 2);
  WaterTableGraphic<StandingWaterTable> graphic(table);
  Board board;
  board.Paint(graphic);
  auto strokes = Strokes(board.canvas);
  ASSERT_EQ(strokes.size(), 5u);  // no tidal strokes while not tidal
  EXPECT_EQ(strokes[0], board.Line(-10, 2, 10, 2));

  table->SetTidal(true);
  table->SetSpringTidalRange(M(2));
  table->SetNeapTidalRange(M(1));
  board.Paint(graphic);
  strokes = Strokes(board.canvas);
  ASSERT_EQ(strokes.size(), 7u);
  EXPECT_EQ(strokes[5], board.Line(0.6, 1.5, -0.6, 2.5));
  EXPECT_EQ(strokes[6], board.Line(0.6, 1.0, -0.6, 3.0));

  // In half-space mode the surface covers the symbol's side of the section only; in elevation all of it.
  SpaceItem::half_space = true;
  table->SetX(M(-3));
  board.Paint(graphic);
  EXPECT_EQ(Strokes(board.canvas)[0], board.Line(-10, 2, 0, 2));
  table->SetX(M(3));
  board.Paint(graphic);
  EXPECT_EQ(Strokes(board.canvas)[0], board.Line(0, 2, 10, 2));
  Board elevation(DrawingView::Elevation);
  elevation.Paint(graphic);
  EXPECT_EQ(Strokes(elevation.canvas)[0], elevation.Line(-10, 2, 10, 2));
}

TEST_F(WaterTableGraphicTest, HitOnTheSymbolsSquareOnlyAndNothingInPlan) {
  // At the origin, so that 0.6 m off is exactly the symbol's size.
  WaterTableGraphic<StandingWaterTable> graphic(Table<StandingWaterTable>(0, 0));
  EXPECT_TRUE(graphic.IsAtCrossSection(M(0.6), M(0)));
  EXPECT_TRUE(graphic.IsAtCrossSection(M(-0.6), M(0.6)));
  EXPECT_FALSE(graphic.IsAtCrossSection(M(0.61), M(0)));
  EXPECT_FALSE(graphic.IsAtCrossSection(M(8), M(0)));  // on the surface line, far from the symbol
  EXPECT_TRUE(graphic.IsAtElevation(M(0.6), M(-0.6)));
  EXPECT_FALSE(graphic.IsAtPlan(M(0), M(0)));
  Board plan(DrawingView::Plan);
  plan.Paint(graphic);
  plan.canvas.Clear();
  graphic.PaintHandles(plan.adapter, false);
  EXPECT_TRUE(plan.canvas.Calls().empty());
  Board section;
  section.Handles(graphic);
  const auto frame = FrameOf(section.canvas);
  ASSERT_EQ(frame.size(), 4u);
  const auto square = Grown(section.Box(-0.6, -0.6, 0.6, 0.6));
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(frame[i], square[i], 1) << i;
}

}  // namespace
}  // namespace Morrowfell::testing
