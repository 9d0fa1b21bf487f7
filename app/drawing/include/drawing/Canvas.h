#pragma once
// The surface everything on the drawing board is drawn on, in device pixels, with the conventions the
// drawing code was written for: a rectangle or ellipse excludes its right and bottom edge, a line
// leaves out its end pixel, a frame is drawn with the brush, an arc runs counter-clockwise from the
// direction of its start point to that of its end point, text is placed by its top-left corner on a
// transparent background. A new canvas has a black, solid, one-pixel pen and a white solid brush.
// The state (pen, brush, font) lives here; each back end reads it when it draws.

#include <drawing/Colour.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QImage;

namespace Morrowfell {

struct PixelPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

// Left and top inside, right and bottom just outside.
struct PixelRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

enum class PenMode : std::uint8_t { copy, exclusive_or };
enum class PenStyle : std::uint8_t { solid, dash, dot, dash_dot, clear };

struct Pen {
  Colour colour = Colours::black;
  PenMode mode = PenMode::copy;
  PenStyle style = PenStyle::solid;
  int width = 1;
  friend bool operator==(const Pen&, const Pen&) = default;
};

enum class BrushStyle : std::uint8_t {
  solid,
  clear,
  horizontal,
  vertical,
  forward_diagonal,   // "\"
  backward_diagonal,  // "/"
  cross,
  diagonal_cross,
  bitmap
};

class Brush {
 public:
  Colour GetColour() const { return colour_; }
  // A clear brush given a colour becomes solid: drawing code that sets a colour expects a fill.
  void SetColour(Colour colour) {
    colour_ = colour;
    if (style_ == BrushStyle::clear) style_ = BrushStyle::solid;
  }
  BrushStyle Style() const { return style_; }
  void SetStyle(BrushStyle style) { style_ = style; }
  // A picture brush: the bitmap is tiled; the style becomes bitmap. Null goes back to solid.
  const std::shared_ptr<const QImage>& Bitmap() const { return bitmap_; }
  void SetBitmap(std::shared_ptr<const QImage> bitmap) {
    bitmap_ = std::move(bitmap);
    style_ = bitmap_ ? BrushStyle::bitmap : BrushStyle::solid;
  }
  friend bool operator==(const Brush&, const Brush&) = default;

 private:
  Colour colour_ = Colours::white;
  BrushStyle style_ = BrushStyle::solid;
  std::shared_ptr<const QImage> bitmap_;
};

struct Font {
  std::string family = "DejaVu Sans";
  int pixel_height = 11;  // the character height in pixels
  bool bold = false;
  Colour colour = Colours::black;
  friend bool operator==(const Font&, const Font&) = default;
};

class Canvas {
 public:
  virtual ~Canvas() = default;

  Pen& GetPen() { return pen_; }
  const Pen& GetPen() const { return pen_; }
  Brush& GetBrush() { return brush_; }
  const Brush& GetBrush() const { return brush_; }
  Font& GetFont() { return font_; }
  const Font& GetFont() const { return font_; }
  PixelPoint PenPosition() const { return position_; }
  // The part of the device being painted, when the owner knows it: drawing code may skip what lies
  // outside. None means everything.
  const std::optional<PixelRect>& VisibleRect() const { return visible_; }
  void SetVisibleRect(std::optional<PixelRect> rect) { visible_ = rect; }

  // Logical pixels per inch of the device.
  virtual int DpiX() const = 0;
  virtual int DpiY() const = 0;

  virtual void MoveTo(int x, int y) { position_ = {x, y}; }
  // From the pen position to (x, y), without the end pixel; the pen position moves there.
  virtual void LineTo(int x, int y) = 0;
  // Outlined with the pen, filled with the brush; fewer than two points draw nothing.
  virtual void Polygon(const std::vector<PixelPoint>& points) = 0;
  virtual void Rectangle(int left, int top, int right, int bottom) = 0;
  // A one-pixel frame in the brush's colour; the pen is not used.
  virtual void FrameRect(int left, int top, int right, int bottom) = 0;
  virtual void Ellipse(int left, int top, int right, int bottom) = 0;
  // The arc of the ellipse in (x1, y1, x2, y2) from the direction of (x3, y3) to that of (x4, y4),
  // counter-clockwise on the device; the whole ellipse when the two directions agree.
  virtual void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) = 0;
  virtual void SetPixel(int x, int y, Colour colour) = 0;
  // Many pixels of one colour, as SetPixel one after another.
  virtual void SetPixels(const std::vector<PixelPoint>& points, Colour colour) {
    for (const PixelPoint& point : points) SetPixel(point.x, point.y, colour);
  }
  virtual void TextOut(int x, int y, const std::string& text) = 0;

 protected:
  Canvas() = default;
  Canvas(const Canvas&) = default;
  Canvas& operator=(const Canvas&) = default;

  PixelPoint position_;

 private:
  Pen pen_;
  Brush brush_;
  Font font_;
  std::optional<PixelRect> visible_;
};

}  // namespace Morrowfell
