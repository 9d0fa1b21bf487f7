/*
 * Converts between lengths in metres and canvas pixels for three views: cross-section (X across,
 * depth down), plan (X across, Y up) and elevation (Y across, depth down). UpdateMapping turns
 * resolution, scale, view, mirroring and bounds into a whole number of pixels per metre and an
 * origin pixel for each axis, and the conversions read only those and the view. The setters for
 * scale, view, mirroring and bounds refresh the mapping themselves. Drawing calls convert their
 * lengths and pass the pixels to the attached canvas, throwing InternalError when there is none.
 */
#include <drawing/CanvasAdapter.h>

#include <drawing/StateSavers.h>

#include <platform/Error.h>

#include <algorithm>
#include <cmath>

namespace Morrowfell {

namespace {

typedef CanvasAdapter::Length Length;

// The default extent: x and y from -10 m to 10 m, depth from -5 m to 10 m.
const Length default_width(10.0);
const Length default_length(10.0);
const Length default_height(5.0);

constexpr long double metres_per_inch = 0.0254L;

int Trunc(long double value) { return static_cast<int>(std::trunc(value)); }

// The pixel is truncated from the extended-precision product, which decides the pixels of lengths that
// fall on a whole pixel (0.6 m at 75 pixels a metre is 44, where double arithmetic rounds up to 45).
// The double product is within a few rounding errors of it: away from a whole pixel both truncate
// alike, and only near one is the slower extended product worked out. Every primitive's corners pass
// through here, so this is the common case of a frame.
int ToPixel(const Length& length, int pixels_per_metre, int origin) {
  const double value = length.SIValue() * pixels_per_metre + origin;
  constexpr double near_whole = 1e-6, in_range = 1e7;
  // The bound keeps the cast to int well within range; larger values go straight to the extended
  // product.
  if (std::abs(value) < in_range) {
    const int whole = static_cast<int>(value);
    const double fraction = std::abs(value - whole);
    // A value just below a whole pixel has a fraction near 1 and one just above it a fraction near
    // 0, so both ends are excluded. For 0.6 m at 75 the double product is 45, the fraction 0, and
    // the extended product decides.
    if (fraction > near_whole && fraction < 1 - near_whole) return whole;
  }
  return Trunc(static_cast<long double>(length.SIValue()) * pixels_per_metre + origin);
}

// The inverse of ToPixel up to the truncated part of a pixel: with origin 185 and 37 pixels a
// metre, pixel 222 is 1 m. A negative factor, as in plan, needs no special case because the signs
// cancel.
Length ToLength(int pixel, int origin, int pixels_per_metre) {
  return Length(static_cast<double>(pixel - origin) / pixels_per_metre);
}

}  // namespace

// The three views share these ranges. Each setter below replaces the two its view shows and leaves
// the third, so a new X range set in plan also moves the cross-section.
CanvasAdapter::ViewBounds::ViewBounds()
    : X(-default_width, default_width), Y(-default_length, default_length), Depth(-default_height, default_length) {}

void CanvasAdapter::ViewBounds::SetCrossSectionBounds(const LengthRect& rect) {
  X = {rect.Left(), rect.Right()};
  Depth = {rect.Top(), rect.Bottom()};
}

void CanvasAdapter::ViewBounds::SetPlanBounds(const LengthRect& rect) {
  X = {rect.Left(), rect.Right()};
  Y = {rect.Top(), rect.Bottom()};
}

void CanvasAdapter::ViewBounds::SetElevationBounds(const LengthRect& rect) {
  Y = {rect.Left(), rect.Right()};
  Depth = {rect.Top(), rect.Bottom()};
}

CanvasAdapter::CanvasAdapter() : scales_{10, 20, 50, 100, 200, 500, 1000} {}

// Only stores the values; the pixels change at the next UpdateMapping, which prefers the canvas's
// own resolution when one is attached.
void CanvasAdapter::SetResolution(int dpiX, int dpiY) {
  dpi_x_ = dpiX;
  dpi_y_ = dpiY;
}

void CanvasAdapter::UpdateMapping() {
  if (canvas_) SetResolution(canvas_->DpiX(), canvas_->DpiY());
  const long double per_metre_x = dpi_x_ / metres_per_inch / scale_;
  const long double per_metre_y = dpi_y_ / metres_per_inch / scale_;
  // Factors are cut to whole pixels: 96 dpi at 1:100 gives 37.795, so 37 pixels a metre. Mirroring
  // makes the X factor negative, which turns the axis round.
  pixels_per_metre_x_ = Trunc(per_metre_x * (mirrored_ ? -1 : 1));
  switch (view_) {
    case DrawingView::CrossSection:
    // Pixels grow downwards while Y grows upwards in plan, hence the minus. In a cross-section the
    // Y mapping is not used for drawing.
    case DrawingView::Plan: pixels_per_metre_y_ = Trunc(-per_metre_y); break;
    case DrawingView::Elevation: pixels_per_metre_y_ = Trunc(per_metre_y); break;
  }
  pixels_per_metre_depth_ = Trunc(per_metre_y);
  // The origin is the pixel of length 0, chosen so that the bound at the left edge falls on pixel
  // 0. With X from -10 to 10 m and 37 pixels a metre it is 370; mirrored, the factor is -37, the
  // edge is 10 m, and the origin is again 370.
  const Length& e = mirrored_ ? bounds_.X.second : bounds_.X.first;
  origin_pixel_x_ = Trunc(-static_cast<long double>(e.SIValue()) * pixels_per_metre_x_);
  // In plan the largest Y belongs at the top edge; in elevation the smallest Y belongs at the left
  // edge.
  const Length& f = view_ == DrawingView::Plan ? bounds_.Y.second : bounds_.Y.first;
  origin_pixel_y_ = Trunc(-static_cast<long double>(f.SIValue()) * pixels_per_metre_y_);
  origin_pixel_depth_ = Trunc(-static_cast<long double>(bounds_.Depth.first.SIValue()) * pixels_per_metre_depth_);
}

// Resolution and canvas stay this adapter's own, so the same settings can give other pixel factors
// on another device.
void CanvasAdapter::CopySettingsFrom(const CanvasAdapter& other) {
  scale_ = other.scale_;
  view_ = other.view_;
  mirrored_ = other.mirrored_;
  bounds_ = other.bounds_;
  UpdateMapping();
}

void CanvasAdapter::SetView(DrawingView view) {
  view_ = view;
  UpdateMapping();
}

void CanvasAdapter::SetMirrored(bool mirrored) {
  mirrored_ = mirrored;
  UpdateMapping();
}

void CanvasAdapter::SetBounds(const ViewBounds& bounds) {
  bounds_ = bounds;
  UpdateMapping();
}

void CanvasAdapter::SetCrossSectionBounds(const LengthRect& rect) {
  bounds_.SetCrossSectionBounds(rect);
  UpdateMapping();
}

void CanvasAdapter::SetPlanBounds(const LengthRect& rect) {
  bounds_.SetPlanBounds(rect);
  UpdateMapping();
}

void CanvasAdapter::SetElevationBounds(const LengthRect& rect) {
  bounds_.SetElevationBounds(rect);
  UpdateMapping();
}

void CanvasAdapter::SetScale(unsigned scale) {
  // The value is limited to the range but not snapped to the list, so 75 stays 75.
  scale_ = std::clamp(scale, SmallestScale(), LargestScale());
  UpdateMapping();
}

// Steps through the ordered list and wraps round at its end. A scale between entries goes to its
// neighbour: from 75 this gives 50, and NextLargerScale gives 100.
unsigned CanvasAdapter::NextSmallerScale() const {
  auto below = scales_.lower_bound(scale_);
  if (below == scales_.begin()) return LargestScale();
  return *--below;
}

unsigned CanvasAdapter::NextLargerScale() const {
  auto above = scales_.upper_bound(scale_);
  if (above == scales_.end()) return SmallestScale();
  return *above;
}

LengthRect CanvasAdapter::ViewRect() const {
  switch (view_) {
    case DrawingView::Plan: return bounds_.PlanRect();
    case DrawingView::Elevation: return bounds_.ElevationRect();
    default: return bounds_.CrossSectionRect();
  }
}

int CanvasAdapter::HorizontalPixel(const Length& length) const {
  if (view_ == DrawingView::Elevation) return ToPixel(length, pixels_per_metre_y_, origin_pixel_y_);
  return ToPixel(length, pixels_per_metre_x_, origin_pixel_x_);
}

int CanvasAdapter::VerticalPixel(const Length& length) const {
  if (view_ == DrawingView::Plan) return ToPixel(length, pixels_per_metre_y_, origin_pixel_y_);
  return ToPixel(length, pixels_per_metre_depth_, origin_pixel_depth_);
}

CanvasAdapter::Length CanvasAdapter::HorizontalLength(int pixel) const {
  if (view_ == DrawingView::Elevation) return ToLength(pixel, origin_pixel_y_, pixels_per_metre_y_);
  return ToLength(pixel, origin_pixel_x_, pixels_per_metre_x_);
}

CanvasAdapter::Length CanvasAdapter::VerticalLength(int pixel) const {
  if (view_ == DrawingView::Plan) return ToLength(pixel, origin_pixel_y_, pixels_per_metre_y_);
  return ToLength(pixel, origin_pixel_depth_, pixels_per_metre_depth_);
}

PixelPoint CanvasAdapter::ToPixelPoint(const LengthPoint& point) const {
  return {HorizontalPixel(point.GetX()), VerticalPixel(point.GetY())};
}

PixelRect CanvasAdapter::ToPixelRect(const LengthRect& rect) const {
  PixelRect pixels{HorizontalPixel(rect.Left()), VerticalPixel(rect.Top()), HorizontalPixel(rect.Right()),
                   VerticalPixel(rect.Bottom())};
  // In plan or when mirrored a larger length can have the smaller pixel, so the edges are put in
  // order for the canvas.
  if (pixels.right < pixels.left) std::swap(pixels.left, pixels.right);
  if (pixels.bottom < pixels.top) std::swap(pixels.top, pixels.bottom);
  return pixels;
}

// The edges are not put in order: in plan, with Y up to 10 m and 37 pixels a metre, top 0 and
// bottom 370 become 10 m and 0 m. Callers that need an upright rectangle must normalise it.
LengthRect CanvasAdapter::ToLengthRect(const PixelRect& rect) const {
  return LengthRect(HorizontalLength(rect.left), VerticalLength(rect.top), HorizontalLength(rect.right),
                    VerticalLength(rect.bottom));
}

Canvas& CanvasAdapter::Surface() const {
  if (!canvas_) throw InternalError("CanvasAdapter: no canvas to draw on");
  return *canvas_;
}

void CanvasAdapter::MoveTo(const Length& horizontal, const Length& vertical) {
  Surface().MoveTo(HorizontalPixel(horizontal), VerticalPixel(vertical));
}

void CanvasAdapter::LineTo(const Length& horizontal, const Length& vertical) {
  Surface().LineTo(HorizontalPixel(horizontal), VerticalPixel(vertical));
}

void CanvasAdapter::Polygon(const std::vector<LengthPoint>& points) {
  // Returns before asking for the surface, so an empty polygon does not throw even without a
  // canvas.
  if (points.empty()) return;
  std::vector<PixelPoint> pixels;
  pixels.reserve(points.size());
  for (const auto& point : points) pixels.push_back(ToPixelPoint(point));
  Surface().Polygon(pixels);
}

void CanvasAdapter::Rectangle(const LengthRect& rect) {
  const PixelRect r = ToPixelRect(rect);
  Surface().Rectangle(r.left, r.top, r.right, r.bottom);
}

void CanvasAdapter::FrameRect(const LengthRect& rect) {
  const PixelRect r = ToPixelRect(rect);
  Surface().FrameRect(r.left, r.top, r.right, r.bottom);
}

void CanvasAdapter::Ellipse(const LengthRect& rect) {
  const PixelRect r = ToPixelRect(rect);
  Surface().Ellipse(r.left, r.top, r.right, r.bottom);
}

void CanvasAdapter::Ellipse(const Length& left, const Length& top, const Length& right, const Length& bottom) {
  Ellipse(LengthRect(left, top, right, bottom));
}

void CanvasAdapter::SetPixel(const Length& horizontal, const Length& vertical) {
  Canvas& canvas = Surface();
  canvas.SetPixel(HorizontalPixel(horizontal), VerticalPixel(vertical), canvas.GetPen().colour);
}

void CanvasAdapter::TextOut(const Length& horizontal, const Length& vertical, const std::string& text) {
  Surface().TextOut(HorizontalPixel(horizontal), VerticalPixel(vertical), text);
}

void CanvasAdapter::Arc(const Length& x1, const Length& y1, const Length& x2, const Length& y2, const Length& x3,
                        const Length& y3, const Length& x4, const Length& y4) {
  Surface().Arc(HorizontalPixel(x1), VerticalPixel(y1), HorizontalPixel(x2), VerticalPixel(y2), HorizontalPixel(x3),
                VerticalPixel(y3), HorizontalPixel(x4), VerticalPixel(y4));
}

// Turns centre, radius and angles into the bounding box and two end points. Centre (2, 3), radius
// 1, start 0 and sweep 90 degrees give the box (1, 2) to (3, 4), from (3, 3) to (2, 4).
void CanvasAdapter::Arc(const Length& cx, const Length& cy, const Length& r, const Angle& start, const Angle& sweep) {
  const Angle end((start + sweep).Degrees());
  const double a = start.Radians();
  const double t = end.Radians();
  Arc(cx - r, cy - r, cx + r, cy + r, cx + r * std::cos(a), cy + r * std::sin(a), cx + r * std::cos(t),
      cy + r * std::sin(t));
}

// Changes only the brush colour: its style and the current pen still apply, so the pen outlines
// the area.
void CanvasAdapter::FillView(Colour colour) {
  Canvas& canvas = Surface();
  BrushStateSaver brush(canvas);
  canvas.GetBrush().SetColour(colour);
  Rectangle(ViewRect());
}

// Draws the two zero axes across the bounds. With the default bounds at 37 pixels a metre, the
// cross-section lines run from (0, 185) to (740, 185) and from (370, 0) to (370, 555).
void CanvasAdapter::DrawOrigin() {
  Canvas& canvas = Surface();
  const Colour previous = canvas.GetPen().colour;
  canvas.GetPen().colour = Colours::silver;
  const Length zero;
  auto line = [this](const Length& h1, const Length& v1, const Length& h2, const Length& v2) {
    MoveTo(h1, v1);
    LineTo(h2, v2);
  };
  switch (view_) {
    case DrawingView::CrossSection:
      line(bounds_.X.first, zero, bounds_.X.second, zero);
      line(zero, bounds_.Depth.first, zero, bounds_.Depth.second);
      break;
    case DrawingView::Plan:
      line(bounds_.X.first, zero, bounds_.X.second, zero);
      line(zero, bounds_.Y.first, zero, bounds_.Y.second);
      break;
    case DrawingView::Elevation:
      line(bounds_.Y.first, zero, bounds_.Y.second, zero);
      line(zero, bounds_.Depth.first, zero, bounds_.Depth.second);
      break;
    // The colour is restored by hand here, so it must be put back before throwing as well.
    default: canvas.GetPen().colour = previous; throw InternalError("CanvasAdapter::DrawOrigin");
  }
  canvas.GetPen().colour = previous;
}

}  // namespace Morrowfell
