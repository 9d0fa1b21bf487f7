/*
 * Checks pixel by pixel what QPainterCanvas leaves on a small image. Draw hands a fresh canvas to
 * a test's lambda and returns the picture, and At reads one pixel of it. Some tests state the
 * expected pixels outright; another draws the same shapes with a bare QPainter and compares whole
 * images. The canvas keeps its pen, brush, current position and visible rectangle from call to
 * call, so the order of calls inside a lambda matters.
 */
#include <drawing/QPainterCanvas.h>

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <functional>

namespace Morrowfell {
namespace {

// A grey 40 × 40 image at 96 dots per inch, drawn on through a fresh canvas.
QImage Draw(const std::function<void(Canvas&)>& draw, QColor background = QColor(128, 128, 128)) {
  QImage image(40, 40, QImage::Format_RGB32);
  // 3780 dots a metre times 0.0254 is 96.01, which the device reports as 96 dots an inch.
  image.setDotsPerMeterX(3780);
  image.setDotsPerMeterY(3780);
  image.fill(background);
  QPainter painter(&image);
  // Declared after the painter it draws with, so it is destroyed before it.
  QPainterCanvas canvas(painter);
  draw(canvas);
  return image;
}

// Masks off the alpha byte, which is 0xFF for this opaque format, so that the result can equal the
// six-digit constants below.
QRgb At(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

constexpr QRgb black = 0x000000, white = 0xFFFFFF, grey = 0x808080, blue = 0x0000FF;

TEST(QPainterCanvas, ResolutionIsTheDevicesLogicalDpi) {
  Draw([](Canvas& canvas) {
    EXPECT_EQ(canvas.DpiX(), 96);
    EXPECT_EQ(canvas.DpiY(), 96);
  });
}

TEST(QPainterCanvas, ALineLeavesOutItsEndPixel) {
  const QImage image = Draw([](Canvas& canvas) {
    canvas.MoveTo(5, 10);
    canvas.LineTo(15, 10);
    // The corner (15, 10) is left out by the first line and set by this one as its start, so
    // joined lines have no gap and do not set the corner twice.
    canvas.LineTo(15, 20);
  });
  EXPECT_EQ(At(image, 5, 10), black);
  EXPECT_EQ(At(image, 14, 10), black);
  EXPECT_EQ(At(image, 15, 19), black) << "the second line starts on the first one's end";
  EXPECT_EQ(At(image, 15, 20), grey) << "end pixel left out";
  EXPECT_EQ(At(image, 16, 10), grey);
}

TEST(QPainterCanvas, RectanglesExcludeRightAndBottomAndFillWithTheWhiteDefaultBrush) {
  // Covers columns 10 to 19 and rows 10 to 29, with the default black pen on the border and the
  // white brush inside.
  const QImage image = Draw([](Canvas& canvas) { canvas.Rectangle(10, 10, 20, 30); });
  EXPECT_EQ(At(image, 10, 10), black);
  EXPECT_EQ(At(image, 19, 29), black);
  EXPECT_EQ(At(image, 20, 20), grey);
  EXPECT_EQ(At(image, 15, 30), grey);
  EXPECT_EQ(At(image, 15, 20), white);
}

TEST(QPainterCanvas, AFrameIsDrawnWithTheBrushAndAClearBrushGivenAColourFills) {
  const QImage image = Draw([](Canvas& canvas) {
    canvas.GetPen().style = PenStyle::clear;
    // Must come before the colour: SetColour turns a clear brush solid, so in the other order the
    // brush would end up clear.
    canvas.GetBrush().SetStyle(BrushStyle::clear);
    canvas.GetBrush().SetColour(Colours::blue);
    EXPECT_EQ(canvas.GetBrush().Style(), BrushStyle::solid);
    canvas.FrameRect(2, 2, 8, 8);
    // Without a pen the last column and row of the usual span stay unpainted, so the fill ends at
    // 28 instead of 29.
    canvas.Rectangle(20, 20, 30, 30);
  });
  EXPECT_EQ(At(image, 2, 2), blue);
  EXPECT_EQ(At(image, 7, 7), blue);
  EXPECT_EQ(At(image, 5, 5), grey) << "a frame is not filled";
  EXPECT_EQ(At(image, 8, 8), grey);
  EXPECT_EQ(At(image, 20, 20), blue) << "a rectangle without a pen is filled";
  EXPECT_EQ(At(image, 28, 28), blue);
  EXPECT_EQ(At(image, 29, 29), grey) << "and one pixel smaller";
}

TEST(QPainterCanvas, AnExclusiveOrPenShowsRedAsCyanOnWhiteAndDrawingAgainErases) {
  const QImage once = Draw(
      [](Canvas& canvas) {
        // White 0xFFFFFF exclusive-or red 0xFF0000 is 0x00FFFF, and applying red once more gives
        // 0xFFFFFF back.
        canvas.GetPen() = Pen{Colours::red, PenMode::exclusive_or, PenStyle::solid, 1};
        canvas.MoveTo(0, 5);
        canvas.LineTo(40, 5);
      },
      Qt::white);
  EXPECT_EQ(At(once, 10, 5), 0x00FFFFu);
  const QImage twice = Draw(
      [](Canvas& canvas) {
        canvas.GetPen() = Pen{Colours::red, PenMode::exclusive_or, PenStyle::solid, 1};
        for (int i = 0; i < 2; ++i) {
          canvas.MoveTo(0, 5);
          canvas.LineTo(40, 5);
        }
      },
      Qt::white);
  EXPECT_EQ(At(twice, 10, 5), white);
}

TEST(QPainterCanvas, AnArcRunsCounterClockwiseFromItsStartToItsEnd) {
  // From the right of the centre to the top: only the upper-right quarter.
  const QImage image = Draw([](Canvas& canvas) { canvas.Arc(0, 0, 40, 40, 40, 20, 20, 0); });
  bool upper_right = false;
  for (int x = 20; x < 40; ++x)
    for (int y = 0; y < 20; ++y) upper_right |= At(image, x, y) == black;
  EXPECT_TRUE(upper_right);
  // Taken clockwise between the same points, the arc would pass through the lower left. The block
  // checked keeps two pixels away from the centre lines.
  for (int x = 0; x < 18; ++x)
    for (int y = 22; y < 40; ++y) ASSERT_NE(At(image, x, y), black) << x << ", " << y;
}

TEST(QPainterCanvas, TextHangsBelowItsTopLeftCorner) {
  const QImage image = Draw(
      [](Canvas& canvas) {
        canvas.GetFont().pixel_height = 12;
        canvas.TextOut(5, 20, "E");
      },
      Qt::white);
  // Any pixel that is not pure white counts, so softened edges of the letter are included. Row 20
  // itself counts as below.
  int above = 0, below = 0;
  for (int x = 0; x < 40; ++x)
    for (int y = 0; y < 40; ++y)
      if (At(image, x, y) != white) (y < 20 ? above : below)++;
  EXPECT_EQ(above, 0);
  EXPECT_GT(below, 0);
}

TEST(QPainterCanvas, OnlyWhatReachesThePaintedPartIsDrawnAndItIsDrawnWhole) {
  // The painted part is the left half; a rectangle straddling its edge is drawn whole, one beyond it not.
  const QImage image = Draw([](Canvas& canvas) {
    // The right side is exclusive, so columns 0 to 19 are the painted part. It decides which
    // shapes are drawn but does not clip them: the first rectangle still reaches column 28.
    canvas.SetVisibleRect(PixelRect{0, 0, 20, 40});
    canvas.Rectangle(15, 5, 30, 10);
    canvas.Rectangle(25, 20, 35, 30);
    canvas.MoveTo(25, 35);
    // Lies wholly beyond column 19 and is left out, yet it must still move the current position to
    // (39, 35).
    canvas.LineTo(39, 35);
    canvas.LineTo(10, 20);
  });
  EXPECT_EQ(At(image, 28, 7), white) << "straddling: drawn whole";
  EXPECT_EQ(At(image, 30, 25), grey) << "beyond: left out";
  EXPECT_EQ(At(image, 30, 35), grey);
  bool second_line = false;  // from (39, 35) to (10, 20), crossing column 12 near row 21
  // At column 12 the line is at row 20 + 15 * 2 / 29, about 21. Two rows of slack either way keep
  // rounding from mattering.
  for (int y = 19; y <= 23; ++y) second_line |= At(image, 12, y) == black;
  EXPECT_TRUE(second_line) << "the pen moved on, so the next line starts where it should";
}

// Level and plumb lines and rectangles of a plain pen are filled rather than stroked: every pixel must
// be the one the painter's own stroke sets, whatever the direction, size and pen and brush.
TEST(QPainterCanvas, FilledLinesAndRectanglesSetThePaintersOwnPixels) {
  // Makes the reference picture with QPainter alone. Size, format and background must match those
  // in Draw, because whole images are compared.
  const auto painters = [](const std::function<void(QPainter&)>& draw) {
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(QColor(128, 128, 128));
    QPainter painter(&image);
    draw(painter);
    return image;
  };
  // A flat cap does not cover the end point of a line, whereas the square cap of a default QPen
  // does; the canvas leaves that pixel out.
  const auto pen = [](QColor colour) {
    QPen made(colour);
    made.setWidth(1);
    made.setCapStyle(Qt::FlatCap);
    made.setJoinStyle(Qt::MiterJoin);
    return made;
  };
  // Negative lengths run left or up, which would reveal a line that drops its pixel at the wrong
  // end. Lengths 1 and -1 leave a single pixel.
  for (int length : {-7, -2, -1, 1, 2, 9}) {
    for (bool plumb : {false, true}) {
      const int x = plumb ? 20 : 20 + length, y = plumb ? 20 + length : 20;
      const QImage ours = Draw([&](Canvas& canvas) {
        canvas.GetPen().colour = Colours::red;
        canvas.MoveTo(20, 20);
        canvas.LineTo(x, y);
      });
      const QImage theirs = painters([&](QPainter& painter) {
        painter.setPen(pen(Qt::red));
        painter.drawLine(20, 20, x, y);
      });
      EXPECT_EQ(ours, theirs) << "line of " << length << (plumb ? " down" : " across");
    }
  }
  enum class Look { outlined_same, outlined_other, outline_only, fill_only };
  for (Look look : {Look::outlined_same, Look::outlined_other, Look::outline_only, Look::fill_only}) {
    // Sizes 1 and 2 are all outline; 3 is the first with an inside pixel. With fill_only, a width
    // or height of 1 leaves nothing to paint.
    for (int width : {1, 2, 3, 7}) {
      for (int height : {1, 2, 3, 5}) {
        const QImage ours = Draw([&](Canvas& canvas) {
          canvas.GetPen().colour = Colours::red;
          if (look == Look::fill_only) canvas.GetPen().style = PenStyle::clear;
          canvas.GetBrush().SetColour(look == Look::outlined_same ? Colours::red : Colours::blue);
          // Comes after SetColour, which would otherwise make the clear brush solid again.
          if (look == Look::outline_only) canvas.GetBrush().SetStyle(BrushStyle::clear);
          canvas.Rectangle(10 + width, 10 + height, 10, 10);  // given corner to corner the other way
        });
        const QImage theirs = painters([&](QPainter& painter) {
          painter.setPen(look == Look::fill_only ? QPen(Qt::NoPen) : pen(Qt::red));
          if (look == Look::outline_only)
            painter.setBrush(Qt::NoBrush);
          else
            painter.setBrush(look == Look::outlined_same ? Qt::red : Qt::blue);
          // With a one-pixel pen drawRect covers one pixel more than the size it is given, so
          // width - 1 matches the canvas: a width of 7 covers columns 10 to 16.
          painter.drawRect(QRect(10, 10, width - 1, height - 1));
        });
        EXPECT_EQ(ours, theirs) << "rectangle " << width << " x " << height << ", look " << static_cast<int>(look);
      }
    }
  }
}

// The filled paths of plain lines and rectangles copy their colour even after an exclusive-or primitive
// on the same canvas left the painter in its exclusive-or mode.
TEST(QPainterCanvas, FilledLinesAndRectanglesCopyTheirColourAfterAnExclusiveOrPrimitive) {
  // These primitives stay within rows 0 to 3, away from the pixels checked later, so only a mode
  // left behind can change the outcome.
  const std::vector<std::pair<const char*, std::function<void(Canvas&)>>> exclusive_or = {
      {"line",
       [](Canvas& canvas) {
         canvas.GetPen() = Pen{Colours::red, PenMode::exclusive_or, PenStyle::solid, 1};
         canvas.MoveTo(0, 2);
         canvas.LineTo(40, 2);
       }},
      {"frame",
       [](Canvas& canvas) {
         canvas.GetPen().mode = PenMode::exclusive_or;
         canvas.GetBrush().SetColour(Colours::red);
         canvas.FrameRect(0, 0, 40, 4);
       }},
      {"pixel",
       [](Canvas& canvas) {
         canvas.GetPen().mode = PenMode::exclusive_or;
         canvas.SetPixel(0, 0, Colours::red);
       }},
  };
  struct Plain {
    const char* name;
    std::function<void(Canvas&)> draw;
    // A pixel the shape must set: on the border to test the outline, in the middle to test the
    // fill.
    PixelPoint at;
  };
  const std::vector<Plain> plain = {
      {"level line", [](Canvas& canvas) { canvas.MoveTo(10, 10), canvas.LineTo(30, 10); }, {20, 10}},
      {"plumb line", [](Canvas& canvas) { canvas.MoveTo(10, 10), canvas.LineTo(10, 30); }, {10, 20}},
      {"outlined rectangle", [](Canvas& canvas) { canvas.Rectangle(10, 10, 30, 30); }, {10, 20}},
      {"filled rectangle", [](Canvas& canvas) { canvas.Rectangle(10, 10, 30, 30); }, {20, 20}},
      {"rectangle without outline",
       [](Canvas& canvas) {
         canvas.GetPen().style = PenStyle::clear;
         canvas.Rectangle(10, 10, 30, 30);
       },
       {20, 20}},
  };
  for (const auto& [first, draw_first] : exclusive_or) {
    for (const Plain& then : plain) {
      const QImage image = Draw(
          [&](Canvas& canvas) {
            draw_first(canvas);
            // Replaces the whole pen, so the canvas asks for plain copying again. If the painter
            // still combined colours, blue on white would come out as 0xFFFF00.
            canvas.GetPen() = Pen{Colours::blue, PenMode::copy, PenStyle::solid, 1};
            canvas.GetBrush().SetStyle(BrushStyle::solid);
            canvas.GetBrush().SetColour(Colours::blue);
            then.draw(canvas);
          },
          Qt::white);
      EXPECT_EQ(At(image, then.at.x, then.at.y), blue) << then.name << " after an exclusive-or " << first;
    }
  }
}

TEST(QPainterCanvas, PixelsOfOneColourAreSetOnlyInThePaintedPart) {
  // Column 19 is the last one inside the visible rectangle set below; the last two points lie
  // beyond it.
  const std::vector<PixelPoint> points{{0, 0}, {5, 7}, {19, 3}, {30, 30}, {39, 39}};
  const QImage image = Draw([&](Canvas& canvas) {
    canvas.SetVisibleRect(PixelRect{0, 0, 20, 40});
    canvas.SetPixels(points, Colours::blue);
    // Uses the canvas's untouched black pen, so a blue line would mean that SetPixels left its own
    // colour in force.
    canvas.MoveTo(0, 20);
    canvas.LineTo(10, 20);
  });
  for (const PixelPoint& point : {PixelPoint{0, 0}, PixelPoint{5, 7}, PixelPoint{19, 3}})
    EXPECT_EQ(At(image, point.x, point.y), blue) << point.x << ", " << point.y;
  EXPECT_EQ(At(image, 30, 30), grey) << "beyond the painted part";
  EXPECT_EQ(At(image, 5, 20), black) << "the canvas's own pen again after the pixels";
}

}  // namespace
}  // namespace Morrowfell
