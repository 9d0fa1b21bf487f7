#pragma once
// A canvas that draws nothing and writes down every primitive with its device coordinates and the
// pen, brush and font at the call: what tests of the drawing code compare against.

#include <drawing/Canvas.h>

#include <ostream>
#include <string>
#include <vector>

namespace Morrowfell {

class RecordingCanvas : public Canvas {
 public:
  struct Call {
    std::string operation;  // "LineTo", "Polygon", "Rectangle", ...
    std::vector<int> arguments;
    std::string text;
    Colour colour = 0;  // SetPixel's colour
    Pen pen;
    Brush brush;
    Font font;
    PixelPoint from;  // the pen position before a LineTo
  };

  explicit RecordingCanvas(int dpiX = 96, int dpiY = 96) : dpi_x_(dpiX), dpi_y_(dpiY) {}

  int DpiX() const override { return dpi_x_; }
  int DpiY() const override { return dpi_y_; }
  void LineTo(int x, int y) override;
  void Polygon(const std::vector<PixelPoint>& points) override;
  void Rectangle(int left, int top, int right, int bottom) override;
  void FrameRect(int left, int top, int right, int bottom) override;
  void Ellipse(int left, int top, int right, int bottom) override;
  void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
  void SetPixel(int x, int y, Colour colour) override;
  void TextOut(int x, int y, const std::string& text) override;

  const std::vector<Call>& Calls() const { return calls_; }
  // The calls of one operation, in order.
  std::vector<Call> CallsOf(const std::string& operation) const;
  void Clear() { calls_.clear(); }

 private:
  Call& Record(const std::string& operation, std::vector<int> arguments);

  int dpi_x_;
  int dpi_y_;
  std::vector<Call> calls_;
};

// "LineTo(1, 2)": for readable failures.
std::ostream& operator<<(std::ostream& os, const RecordingCanvas::Call& call);

}  // namespace Morrowfell
