#pragma once
// Draws in real-world lengths on a canvas: one of three views (cross-section, plan, elevation) at a
// scale 1:N, optionally mirrored. The mapping keeps whole pixels per metre, so the picture, the rulers,
// the strips and the hit tests all put a length on the same pixel.

#include <drawing/Canvas.h>
#include <drawing/Point.h>
#include <drawing/Rect.h>

#include <morrowfell/Angle.h>
#include <morrowfell/Quantity.h>

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Morrowfell {

// Horizontal and vertical axis: cross-section x and depth, plan x and y (y upwards), elevation y and
// depth (never mirrored).
enum class DrawingView : std::uint8_t { CrossSection = 0, Plan = 1, Elevation = 2 };

class CanvasAdapter {
 public:
  typedef Quantity<0, 1, 0> Length;
  typedef std::pair<Length, Length> Range;  // min, max

  struct ViewBounds {
    ViewBounds();
    Range X;
    Range Y;
    Range Depth;  // negative depth lies above the datum

    LengthRect PlanRect() const { return LengthRect(X.first, Y.first, X.second, Y.second); }
    LengthRect CrossSectionRect() const { return LengthRect(X.first, Depth.first, X.second, Depth.second); }
    LengthRect ElevationRect() const { return LengthRect(Y.first, Depth.first, Y.second, Depth.second); }
    void SetCrossSectionBounds(const LengthRect& rect);
    void SetPlanBounds(const LengthRect& rect);
    void SetElevationBounds(const LengthRect& rect);
  };

  CanvasAdapter();

  // Not owned; null between paints. The mapping takes the device resolution from it when set.
  void SetCanvas(Canvas* canvas) { canvas_ = canvas; }
  Canvas* GetCanvas() const { return canvas_; }
  // The resolution used while no canvas is set (96 until told otherwise).
  void SetResolution(int dpiX, int dpiY);

  void UpdateMapping();
  // Scale, view, mirror flag and bounds of the other adapter (not its canvas), then the mapping.
  void CopySettingsFrom(const CanvasAdapter& other);

  DrawingView View() const { return view_; }
  // Each setter below recomputes the mapping.
  void SetView(DrawingView view);
  bool IsMirrored() const { return mirrored_; }
  void SetMirrored(bool mirrored);
  const ViewBounds& Bounds() const { return bounds_; }
  void SetBounds(const ViewBounds& bounds);
  void SetCrossSectionBounds(const LengthRect& rect);
  void SetPlanBounds(const LengthRect& rect);
  void SetElevationBounds(const LengthRect& rect);

  unsigned Scale() const { return scale_; }
  // Clamped to the smallest and largest member of the set, not snapped to one (37 stays 37).
  void SetScale(unsigned scale);
  unsigned SmallestScale() const { return *scales_.begin(); }
  unsigned LargestScale() const { return *scales_.rbegin(); }
  static unsigned DefaultScale() { return 100; }
  // The neighbours of the current scale in the set; past either end the other end.
  unsigned NextSmallerScale() const;
  unsigned NextLargerScale() const;
  const std::set<unsigned>& Scales() const { return scales_; }

  LengthRect ViewRect() const;

  int PixelsPerMetreX() const { return pixels_per_metre_x_; }
  int PixelsPerMetreY() const { return pixels_per_metre_y_; }
  int PixelsPerMetreDepth() const { return pixels_per_metre_depth_; }
  int OriginPixelX() const { return origin_pixel_x_; }
  int OriginPixelY() const { return origin_pixel_y_; }
  int OriginPixelDepth() const { return origin_pixel_depth_; }

  int HorizontalPixel(const Length& length) const;
  int VerticalPixel(const Length& length) const;
  Length HorizontalLength(int pixel) const;
  Length VerticalLength(int pixel) const;
  PixelPoint ToPixelPoint(const LengthPoint& point) const;
  // Normalised: left <= right and top <= bottom.
  PixelRect ToPixelRect(const LengthRect& rect) const;
  // Not normalised.
  LengthRect ToLengthRect(const PixelRect& rect) const;

  // Primitives on the canvas with its current pen, brush and font; a world point is always
  // (horizontal, vertical) of the current view.
  void MoveTo(const Length& horizontal, const Length& vertical);
  void LineTo(const Length& horizontal, const Length& vertical);
  void Polygon(const std::vector<LengthPoint>& points);
  void Rectangle(const LengthRect& rect);
  void FrameRect(const LengthRect& rect);
  void Ellipse(const LengthRect& rect);
  void Ellipse(const Length& left, const Length& top, const Length& right, const Length& bottom);
  void SetPixel(const Length& horizontal, const Length& vertical);
  void TextOut(const Length& horizontal, const Length& vertical, const std::string& text);
  void Arc(const Length& x1, const Length& y1, const Length& x2, const Length& y2, const Length& x3, const Length& y3,
           const Length& x4, const Length& y4);
  // About a centre: from the start angle through the sweep, by radial points (see the canvas).
  void Arc(const Length& centreHorizontal, const Length& centreVertical, const Length& radius, const Angle& start,
           const Angle& sweep);
  void FillView(Colour colour);
  // Silver axes through the origin across the whole view.
  void DrawOrigin();

 private:
  Canvas& Surface() const;

  int pixels_per_metre_x_ = 0;
  int pixels_per_metre_y_ = 0;
  int pixels_per_metre_depth_ = 0;
  int origin_pixel_x_ = 0;
  int origin_pixel_y_ = 0;
  int origin_pixel_depth_ = 0;
  DrawingView view_ = DrawingView::CrossSection;
  Canvas* canvas_ = nullptr;
  std::set<unsigned> scales_;
  unsigned scale_ = 100;
  ViewBounds bounds_;
  bool mirrored_ = false;
  int dpi_x_ = 96;
  int dpi_y_ = 96;
};

}  // namespace Morrowfell
