#pragma once
// The canvas on a QPainter (a widget, an image, a picture, an SVG or PDF file, a printer): antialiasing
// off, the pixel conventions of the canvas kept, the resolution that of the painter's device.

#include <drawing/Canvas.h>

#include <QPoint>

#include <vector>

class QPainter;
class QRect;

namespace Morrowfell {

class QPainterCanvas : public Canvas {
 public:
  // The painter must be active and outlive the canvas; the canvas leaves it as it found it.
  explicit QPainterCanvas(QPainter& painter);
  ~QPainterCanvas() override;

  int DpiX() const override;
  int DpiY() const override;
  void LineTo(int x, int y) override;
  void Polygon(const std::vector<PixelPoint>& points) override;
  void Rectangle(int left, int top, int right, int bottom) override;
  void FrameRect(int left, int top, int right, int bottom) override;
  void Ellipse(int left, int top, int right, int bottom) override;
  void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
  void SetPixel(int x, int y, Colour colour) override;
  void SetPixels(const std::vector<PixelPoint>& points, Colour colour) override;
  void TextOut(int x, int y, const std::string& text) override;

 private:
  // Hands the canvas's pen and brush (or none) to the painter when they differ from what it holds.
  void ApplyPen();
  void ApplyBrush();
  void ApplyNoBrush();
  void ApplyMode(PenMode mode);
  bool Unseen(int left, int top, int right, int bottom) const;
  bool PlainPen() const;
  void FillOutlined(const QRect& rect, bool filled);

  QPainter& painter_;
  int dpi_x_;
  int dpi_y_;
  Pen applied_pen_;
  Brush applied_brush_;
  bool pen_applied_ = false;
  bool brush_applied_ = false;
  bool no_brush_applied_ = false;
  PenMode applied_mode_ = PenMode::copy;
  std::vector<QPoint> points_;  // kept between calls, so a grid's points take no allocation a frame
};

}  // namespace Morrowfell
