#include "GraphicTestSupport.h"

#include <graphics/BoreholeGraphic.h>

#include <boreholes/RigidLayer.h>
#include <boreholes/SoilLayer.h>
#include <soils/Clay.h>
#include <soils/Sand.h>

#include <QImage>

namespace Morrowfell::testing {
namespace {

// A borehole at depth 2 m with a sand layer 1 m thick, a layer without a soil 2 m thick and a rigid
// layer 1 m thick, in a strip from x = -10 to -9 m.
class BoreholeGraphicTest : public ::testing::Test {
 protected:
  void SetUp() override {
    borehole->SetDepth(M(2));
    sand_layer->SetSoil(std::make_shared<Sand>("Sand"));
    sand_layer->SetThickness(M(1));
    bare_layer->SetThickness(M(2));
    rigid_layer->SetThickness(M(1));
    for (const auto& layer : std::vector<std::shared_ptr<Layer>>{sand_layer, bare_layer, rigid_layer})
      Borehole::AppendLayer(*borehole, layer);
    graphic.SetStripBounds(strip);
  }

  std::shared_ptr<Borehole> borehole = std::make_shared<Borehole>("BH", "");
  std::shared_ptr<SoilLayer> sand_layer = std::make_shared<SoilLayer>("L1", "");
  std::shared_ptr<SoilLayer> bare_layer = std::make_shared<SoilLayer>("L2", "");
  std::shared_ptr<RigidLayer> rigid_layer = std::make_shared<RigidLayer>("L3", "");
  LengthRect strip{M(-10), M(-5), M(-9), M(10)};
  BoreholeGraphic graphic{borehole};
};

TEST_F(BoreholeGraphicTest, ColumnOfHalfBandsFromDepthZero) {
  Board board;
  board.Paint(graphic);
  const auto bands = board.canvas.CallsOf("Rectangle");
  ASSERT_EQ(bands.size(), 6u);
  // Right half then left half of each layer, one under the other from depth 0, not from 2 m.
  const std::vector<std::vector<double>> boxes = {{-9.5, 0, -9, 1},  {-10, 0, -9.5, 1}, {-9.5, 1, -9, 3},
                                                  {-10, 1, -9.5, 3}, {-9.5, 3, -9, 4},  {-10, 3, -9.5, 4}};
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    EXPECT_EQ(bands[i].arguments, board.Box(boxes[i][0], boxes[i][1], boxes[i][2], boxes[i][3])) << i;
    EXPECT_EQ(bands[i].pen.style, PenStyle::clear) << i;
  }
  // Sand's pattern on the right, the layer's on the left; green "/" hatch where a soil is missing;
  // the rigid layer's pattern in both halves.
  EXPECT_EQ(bands[0].brush.Style(), BrushStyle::bitmap);
  EXPECT_EQ(bands[1].brush.Style(), BrushStyle::bitmap);
  EXPECT_NE(*bands[0].brush.Bitmap(), *bands[1].brush.Bitmap());
  EXPECT_EQ(bands[2].brush.Style(), BrushStyle::backward_diagonal);
  EXPECT_EQ(bands[2].brush.GetColour(), Colours::green);
  EXPECT_EQ(bands[3].brush.Style(), BrushStyle::bitmap);
  EXPECT_EQ(*bands[4].brush.Bitmap(), *bands[5].brush.Bitmap());
  EXPECT_FALSE(bands[0].brush.Bitmap()->isNull());
  EXPECT_EQ(board.canvas.GetBrush(), Brush{});
}

// Its length is that of its layers, so the band has no height.
TEST_F(BoreholeGraphicTest, WithoutLayersASilverCrossHatchedBand) {
  borehole->ClearLayers();
  Board board;
  board.Paint(graphic);
  ASSERT_EQ(board.canvas.Calls().size(), 1u);
  const auto& band = board.canvas.Calls()[0];
  EXPECT_EQ(band.arguments, board.Box(-10, 2, -9, 2));
  EXPECT_EQ(band.pen.colour, Colours::silver);
  EXPECT_EQ(band.brush.GetColour(), Colours::silver);
  EXPECT_EQ(band.brush.Style(), BrushStyle::diagonal_cross);
}

TEST_F(BoreholeGraphicTest, FramesLieExactlyOnTheColumnOrAHalfBand) {
  Board board;
  const auto frame = [&] {
    board.Handles(graphic, true);
    return FrameOf(board.canvas);
  };
  // The whole borehole: the column from 0 to 0.25 m below its length (4 m).
  EXPECT_TRUE(PixelsNear(frame(), board.Box(-10, 0, -9, 4.25)));
  graphic.SetSelectedLayer(bare_layer);
  graphic.SetSelectedPart(BoreholeGraphic::selected_layer);
  EXPECT_TRUE(PixelsNear(frame(), board.Box(-10, 1, -9.5, 3)));
  graphic.SetSelectedPart(BoreholeGraphic::selected_soil);
  EXPECT_TRUE(PixelsNear(frame(), board.Box(-9.5, 1, -9, 3)));
  // A layer the borehole no longer holds frames nothing rather than failing the paint.
  borehole->RemoveLayer(bare_layer);
  EXPECT_TRUE(PixelsNear(frame(), board.Box(0, 0, 0, 0)));
}

TEST_F(BoreholeGraphicTest, HitTestsAndPlanSymbol) {
  borehole->SetX(M(3));
  borehole->SetY(M(4));
  // Length 4 m: from its depth, 2 m, down to 4 m.
  for (const auto& [v, hit] : std::vector<std::pair<double, bool>>{{1.9, false}, {2, true}, {4, true}, {4.1, false}})
    EXPECT_EQ(graphic.IsAtCrossSection(M(-50), M(v)), hit) << v;
  EXPECT_TRUE(graphic.IsAtPlan(M(4), M(5)));
  EXPECT_FALSE(graphic.IsAtPlan(M(4.01), M(4)));

  Board plan(DrawingView::Plan);
  plan.Paint(graphic);
  ASSERT_EQ(plan.canvas.CallsOf("Ellipse").size(), 1u);
  EXPECT_EQ(plan.canvas.CallsOf("Ellipse")[0].arguments, plan.Box(-10, 0.5, -9, -0.5));
  EXPECT_EQ(plan.canvas.CallsOf("Ellipse")[0].pen.colour, Colours::green);
  Board elevation(DrawingView::Elevation);
  elevation.Paint(graphic);
  elevation.canvas.Clear();
  graphic.PaintHandles(elevation.adapter, true);
  EXPECT_TRUE(elevation.canvas.Calls().empty());
}

TEST(BoreholeGraphicCreator, MakesAHiddenGraphicForTheBoard) {
  auto graphic = BoreholeGraphic::Create(std::make_shared<Borehole>("BH", ""));
  EXPECT_FALSE(graphic->IsVisible());
}

}  // namespace
}  // namespace Morrowfell::testing
