/*
 * Checks the rulers beside a drawing: their label text, ticks, position marker, and how they keep
 * in step with the scale and the picture. Rulers paint onto a RecordingCanvas, and the tests sort
 * its LineTo and TextOut calls by pixel. Changes of position, scale and picture are sent through
 * the shared SignalManager, so a ruler or coordinator must exist before the signal that it is to
 * follow.
 */
#include <drawing/DrawingCoordinator.h>
#include <drawing/RecordingCanvas.h>
#include <drawing/Ruler.h>

#include <platform/Error.h>

#include <gtest/gtest.h>

#include <QWidget>

#include <cstdlib>
#include <map>
#include <set>

namespace Morrowfell {
namespace {

typedef Quantity<0, 1, 0> Length;
Length M(double metres) { return Length(metres); }

// Two digits turn 100 into 1e+02, but they would turn both 10.2 and 10.4 into 10, so those keep a
// third digit.
TEST(Ruler, LabelsKeepTwoDigitsUnlessThatWouldRepeatALabel) {
  const std::map<double, std::string> cases = {{0, "0"},       {2, "2"},       {0.4, "0.4"},    {-2, "-2"},
                                               {100, "1e+02"}, {10.2, "10.2"}, {10.4, "10.4"},  {11, "11"},
                                               {1.2, "1.2"},   {-0.8, "-0.8"}, {-10.6, "-10.6"}};
  for (const auto& [metres, text] : cases) EXPECT_EQ(Ruler::LabelText(metres), text) << metres;
}

// A ruler over the default view (x -10..10 m, depth -5..10 m) at 1:100, 740 × 30 or 30 × 555 pixels.
struct RulerFixture : ::testing::Test {
  RulerFixture() {
    board.SetScale(100);
    // 740 pixels are 20 m of x and 555 are 15 m of depth, at 37 pixels a metre.
    top.resize(740, 30);
    left.resize(30, 555);
  }
  // Full ticks (to the far edge) with their labels, by pixel along the ruler.
  static std::map<int, std::string> Labels(const RecordingCanvas& canvas) {
    // Keyed by column, so the entries run from left to right along a horizontal ruler, and texts
    // at the same column collapse into one.
    std::map<int, std::string> labels;
    for (const auto& call : canvas.CallsOf("TextOut")) labels[call.arguments[0]] = call.text;
    return labels;
  }
  CanvasAdapter board;
  // Qt needs a QApplication to exist before widgets are made, so the test program must create one
  // before this fixture.
  QWidget top, left;
};

TEST_F(RulerFixture, TicksEveryTwoMillimetresOfPaperWithAHalfTickEveryCentimetreAndLabelsEveryTwo) {
  HorizontalRuler ruler(&top, board);
  RecordingCanvas canvas;
  ruler.Paint(canvas);
  // Each tick is a line up from the bottom edge; how far it reaches tells its kind. Lengths go to
  // pixels and back through truncation, so an edge may be a pixel off.
  std::map<int, char> kind;  // pixel -> 'f'ull, 'h'alf, 't'hird
  for (const auto& call : canvas.CallsOf("LineTo")) {
    // The position marker is also a LineTo call and would be counted as a tick; its exclusive-or
    // pen tells it apart.
    if (call.pen.mode == PenMode::exclusive_or) continue;
    EXPECT_NEAR(call.from.y, 30, 1);
    const int top = call.arguments[1];
    // From row 30 a full tick ends at row 0, a half at 15 and a third at 20. Any other length
    // becomes '?', which matches no expected kind.
    kind[call.arguments[0]] = top <= 1 ? 'f' : std::abs(top - 15) <= 1 ? 'h' : std::abs(top - 20) <= 1 ? 't' : '?';
  }
  ASSERT_EQ(kind.size(), 101u) << "every 0.2 m from -10 to 10 m";
  for (int k = -50; k <= 50; ++k) {
    const int pixel = ruler.Adapter().HorizontalPixel(M(k / 5.0));
    // k counts steps of 0.2 m, so every tenth is a multiple of 2 m and the fifth between them an
    // odd metre: k = 15 is 3 m, a half tick.
    const char expected = k % 10 == 0 ? 'f' : k % 5 == 0 ? 'h' : 't';
    EXPECT_EQ(kind[pixel], expected) << k / 5.0 << " m";
  }

  std::multiset<std::string> texts;
  for (const auto& call : canvas.CallsOf("TextOut")) {
    texts.insert(call.text);
    EXPECT_EQ(call.arguments[1], 0) << "labels hang from the top edge";
  }
  // A multiset, because 0 is written twice.
  EXPECT_EQ(texts, (std::multiset<std::string>{"-10", "-8", "-6", "-4", "-2", "0", "0", "2", "4", "6", "8", "10"}));
  for (const auto& [pixel, text] : Labels(canvas)) {
    if (text == "2") {
      // The tick is at 370 + 2 * 37 = 444.
      EXPECT_NEAR(pixel, 446, 1) << "two pixels right of its tick";
    }
  }
}

TEST_F(RulerFixture, AtFineScalesLabelsReadTenthsAndNeverRepeat) {
  board.SetScale(20);
  board.SetCrossSectionBounds(LengthRect(M(-1), M(-5), M(12), M(10)));
  // 13 m of x at 188 pixels a metre, the whole part of 96 / 0.0254 / 20.
  top.resize(13 * 188, 30);
  HorizontalRuler ruler(&top, board);
  RecordingCanvas canvas;
  ruler.Paint(canvas);
  std::vector<std::string> texts;
  for (const auto& [pixel, text] : Labels(canvas)) texts.push_back(text);
  ASSERT_GE(texts.size(), 30u);
  EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 5),
            (std::vector<std::string>{"-0.8", "-0.4", "0", "0.4", "0.8"}));
  EXPECT_EQ(std::set<std::string>(texts.begin(), texts.end()).size(), texts.size());
  EXPECT_EQ(texts.back(), "12");
  // Labels are 0.4 m apart, so the fourth from the end is 12 - 1.2. With two digits both 10.8 and
  // 11.2 would read 11.
  EXPECT_EQ(texts[texts.size() - 4], "10.8");
}

TEST_F(RulerFixture, TheVerticalRulerTicksFromItsRightEdgeAlongTheDepth) {
  VerticalRuler ruler(&left, board);
  RecordingCanvas canvas;
  ruler.Paint(canvas);
  std::map<int, int> reach;  // row -> left end
  for (const auto& call : canvas.CallsOf("LineTo")) {
    if (call.pen.mode == PenMode::exclusive_or) continue;
    EXPECT_NEAR(call.from.x, 30, 1);
    // Ticks start at column 30, so a smaller left end means a longer tick.
    reach[call.arguments[1]] = call.arguments[0];
  }
  EXPECT_NEAR(reach.at(ruler.Adapter().VerticalPixel(M(0))), 0, 1) << "depth 0";
  EXPECT_NEAR(reach.at(ruler.Adapter().VerticalPixel(M(1))), 15, 1) << "depth 1 m";
  EXPECT_NEAR(reach.at(ruler.Adapter().VerticalPixel(M(0.2))), 20, 1) << "depth 0.2 m";
  std::set<std::string> texts;
  for (const auto& call : canvas.CallsOf("TextOut")) texts.insert(call.text);
  EXPECT_EQ(texts, (std::set<std::string>{"-4", "-2", "0", "2", "4", "6", "8", "10"}));
}

TEST_F(RulerFixture, TheMarkerFollowsThePositionAlongTheRulersAxisAndIsRedrawnInExclusiveOr) {
  HorizontalRuler across(&top, board);
  VerticalRuler down(&left, board);
  const auto position = std::make_shared<LengthPosition>(M(2), M(3), M(4));
  const struct {
    DrawingView view;
    double across, down;
  } cases[] = {{DrawingView::CrossSection, 2, 4}, {DrawingView::Plan, 2, 3}, {DrawingView::Elevation, 3, 4}};
  // The position is x = 2, y = 3, depth = 4. Three different values show which coordinate each
  // ruler takes in each view.
  for (const auto& c : cases) {
    across.Adapter().SetView(c.view);
    down.Adapter().SetView(c.view);
    SignalManager::Instance().DrawingPositionNotify(position);
    EXPECT_EQ(across.LastPosition(), M(c.across));
    EXPECT_EQ(down.LastPosition(), M(c.down));
  }
  // Changing the view does not move the marker: it stays at the 3 m of the elevation pass, column
  // 370 + 3 * 37 = 481.
  across.Adapter().SetView(DrawingView::CrossSection);
  RecordingCanvas canvas;
  across.Paint(canvas);
  const auto marker = canvas.Calls().back();
  EXPECT_EQ(marker.operation, "LineTo");
  EXPECT_EQ(marker.pen.mode, PenMode::exclusive_or);
  EXPECT_EQ(marker.pen.colour, Colours::red);
  EXPECT_EQ(marker.from.x, 481) << "at the last place, 3 m";
  EXPECT_EQ(marker.arguments[0], 481);
  EXPECT_NEAR(marker.arguments[1] - marker.from.y, 30, 1) << "across the ruler";
  EXPECT_EQ(canvas.GetPen().mode, PenMode::copy);

  across.Adapter().SetView(static_cast<DrawingView>(5));
  try {
    across.DrawPosition(position);
    FAIL();
  } catch (const InternalError& e) {
    EXPECT_STREQ(e.what(), "HorizontalRuler::DrawPosition");
  }
}

TEST_F(RulerFixture, RulersFollowTheScaleAndTheBoxesFollowThePicture) {
  HorizontalRuler ruler(&top, board);
  SignalManager::Instance().ScaleChanged(50);
  EXPECT_EQ(ruler.Adapter().Scale(), 50u);
  // 96 / 0.0254 / 50 is 75.6, cut to 75.
  EXPECT_EQ(ruler.Adapter().PixelsPerMetreX(), 75);

  QWidget picture, left_strip, right_strip;
  picture.setGeometry(-300, -120, 2220, 1900);
  left_strip.resize(30, 10);
  right_strip.resize(30, 10);
  DrawingCoordinator coordinator(&picture, &top, &left, &left_strip, &right_strip);
  SignalManager::Instance().DrawingChanged(WindowHandle{});
  // The top ruler takes x and width from the picture and keeps its own height of 30. The side
  // boxes take y and height and keep their width.
  EXPECT_EQ(top.geometry(), QRect(-300, 0, 2220, 30));
  for (QWidget* box : {&left, &left_strip, &right_strip}) EXPECT_EQ(box->geometry(), QRect(0, -120, 30, 1900));
}

}  // namespace
}  // namespace Morrowfell
