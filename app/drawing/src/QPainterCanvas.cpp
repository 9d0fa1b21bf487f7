#include <drawing/QPainterCanvas.h>

#include <QFontMetrics>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Morrowfell {

namespace {

QColor ToQColor(Colour colour) { return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour)); }

Qt::PenStyle ToQtStyle(PenStyle style) {
  switch (style) {
    case PenStyle::solid: return Qt::SolidLine;
    case PenStyle::dash: return Qt::DashLine;
    case PenStyle::dot: return Qt::DotLine;
    case PenStyle::dash_dot: return Qt::DashDotLine;
    case PenStyle::clear: return Qt::NoPen;
  }
  return Qt::SolidLine;
}

Qt::BrushStyle ToQtStyle(BrushStyle style) {
  switch (style) {
    case BrushStyle::solid: return Qt::SolidPattern;
    case BrushStyle::clear: return Qt::NoBrush;
    case BrushStyle::horizontal: return Qt::HorPattern;
    case BrushStyle::vertical: return Qt::VerPattern;
    case BrushStyle::forward_diagonal: return Qt::FDiagPattern;
    case BrushStyle::backward_diagonal: return Qt::BDiagPattern;
    case BrushStyle::cross: return Qt::CrossPattern;
    case BrushStyle::diagonal_cross: return Qt::DiagCrossPattern;
    case BrushStyle::bitmap: return Qt::TexturePattern;
  }
  return Qt::SolidPattern;
}

// The rectangle of the canvas (right and bottom outside) as Qt's, which holds its last pixel.
QRect Inclusive(int left, int top, int right, int bottom) {
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  return QRect(left, top, right - left - 1, bottom - top - 1);
}

// Degrees of the direction from the centre to the point, counter-clockwise on the screen (y down).
double DirectionDegrees(double cx, double cy, int x, int y) {
  return std::atan2(-(y - cy), x - cx) * 180.0 / std::numbers::pi;
}

}  // namespace

QPainterCanvas::QPainterCanvas(QPainter& painter)
    : painter_(painter), dpi_x_(painter.device()->logicalDpiX()), dpi_y_(painter.device()->logicalDpiY()) {
  painter_.save();
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setBackgroundMode(Qt::TransparentMode);
  painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

QPainterCanvas::~QPainterCanvas() { painter_.restore(); }

// What lies wholly outside the part being painted is left out: the painter would clip all of it, after
// costing as much as drawing it.
bool QPainterCanvas::Unseen(int left, int top, int right, int bottom) const {
  const auto& visible = VisibleRect();
  if (!visible) return false;
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  const int margin = std::max(GetPen().width, 1) + 1;
  return right + margin < visible->left || left - margin >= visible->right || bottom + margin < visible->top ||
         top - margin >= visible->bottom;
}

// A solid one-pixel pen copying its colour: its level and plumb strokes are runs of whole pixels.
bool QPainterCanvas::PlainPen() const {
  const Pen& pen = GetPen();
  return pen.style == PenStyle::solid && pen.width <= 1 && pen.mode == PenMode::copy;
}

int QPainterCanvas::DpiX() const { return dpi_x_; }
int QPainterCanvas::DpiY() const { return dpi_y_; }

void QPainterCanvas::ApplyMode(PenMode mode) {
  if (mode == applied_mode_) return;
  painter_.setCompositionMode(mode == PenMode::exclusive_or ? QPainter::RasterOp_SourceXorDestination
                                                            : QPainter::CompositionMode_SourceOver);
  applied_mode_ = mode;
}

void QPainterCanvas::ApplyPen() {
  const Pen& pen = GetPen();
  ApplyMode(pen.mode);
  if (pen_applied_ && pen == applied_pen_) return;
  QPen qpen(ToQColor(pen.colour));
  qpen.setStyle(ToQtStyle(pen.style));
  if (pen.width > 1) {
    qpen.setWidth(pen.width);
    qpen.setCapStyle(Qt::RoundCap);
    qpen.setJoinStyle(Qt::RoundJoin);
  } else {
    // A one-pixel line leaves out its end pixel.
    qpen.setWidth(1);
    qpen.setCapStyle(Qt::FlatCap);
    qpen.setJoinStyle(Qt::MiterJoin);
  }
  painter_.setPen(qpen);
  applied_pen_ = pen;
  pen_applied_ = true;
}

void QPainterCanvas::ApplyBrush() {
  const Brush& brush = GetBrush();
  if (brush_applied_ && !no_brush_applied_ && brush == applied_brush_) return;
  if (brush.Style() == BrushStyle::bitmap && brush.Bitmap()) {
    painter_.setBrush(QBrush(*brush.Bitmap()));
  } else if (brush.Style() == BrushStyle::bitmap) {
    painter_.setBrush(QBrush(ToQColor(brush.GetColour())));
  } else {
    painter_.setBrush(QBrush(ToQColor(brush.GetColour()), ToQtStyle(brush.Style())));
  }
  applied_brush_ = brush;
  brush_applied_ = true;
  no_brush_applied_ = false;
}

void QPainterCanvas::ApplyNoBrush() {
  if (no_brush_applied_) return;
  painter_.setBrush(Qt::NoBrush);
  no_brush_applied_ = true;
}

void QPainterCanvas::LineTo(int x, int y) {
  if (GetPen().style != PenStyle::clear && (x != position_.x || y != position_.y) &&
      !Unseen(position_.x, position_.y, x, y)) {
    if (PlainPen() && (x == position_.x || y == position_.y)) {
      // A level or plumb line is the run of pixels the painter's line would set (from the smaller end,
      // without the larger), filled as a rectangle a pixel wide: far cheaper than stroking it.
      const int left = std::min(x, position_.x), top = std::min(y, position_.y);
      ApplyMode(PenMode::copy);
      painter_.fillRect(left, top, std::max(std::abs(x - position_.x), 1), std::max(std::abs(y - position_.y), 1),
                        ToQColor(GetPen().colour));
    } else {
      ApplyPen();
      painter_.drawLine(position_.x, position_.y, x, y);
    }
  }
  position_ = {x, y};
}

void QPainterCanvas::Polygon(const std::vector<PixelPoint>& points) {
  if (points.size() < 2) return;
  const auto [min_x, max_x] = std::minmax_element(points.begin(), points.end(),
                                                  [](const PixelPoint& a, const PixelPoint& b) { return a.x < b.x; });
  const auto [min_y, max_y] = std::minmax_element(points.begin(), points.end(),
                                                  [](const PixelPoint& a, const PixelPoint& b) { return a.y < b.y; });
  if (Unseen(min_x->x, min_y->y, max_x->x, max_y->y)) return;
  ApplyPen();
  ApplyBrush();
  QPolygon polygon(static_cast<int>(points.size()));
  for (std::size_t i = 0; i < points.size(); ++i) polygon.setPoint(static_cast<int>(i), points[i].x, points[i].y);
  painter_.drawPolygon(polygon);
}

void QPainterCanvas::Rectangle(int left, int top, int right, int bottom) {
  if (Unseen(left, top, right, bottom)) return;
  const QRect rect = Inclusive(left, top, right, bottom);
  if (rect.width() < 0 || rect.height() < 0) return;
  const BrushStyle fill = GetBrush().Style();
  if (fill == BrushStyle::solid || fill == BrushStyle::clear) {
    if (PlainPen()) {
      ApplyMode(PenMode::copy);
      FillOutlined(rect, fill == BrushStyle::solid);
      return;
    }
    if (GetPen().style == PenStyle::clear && GetPen().mode == PenMode::copy) {
      // The painter fills the rectangle without its last row and column when there is no outline.
      if (fill == BrushStyle::solid && rect.width() > 0 && rect.height() > 0) {
        ApplyMode(PenMode::copy);
        painter_.fillRect(rect.left(), rect.top(), rect.width(), rect.height(), ToQColor(GetBrush().GetColour()));
      }
      return;
    }
  }
  ApplyPen();
  ApplyBrush();
  painter_.drawRect(rect);
}

// The painter's rectangle (its last pixel held) outlined with a plain pen and, when filled, filled inside
// with the brush, as the painter draws it: the outline's pixels are the rectangle's edges, one pixel
// wide, and a rectangle of no width or height is a line, one of neither nothing at all. Filled
// rectangles make most of a picture (footings, the white of the picture itself), and the painter's
// outline strokes every pixel of the edges one by one.
void QPainterCanvas::FillOutlined(const QRect& rect, bool filled) {
  const int left = rect.left(), top = rect.top(), width = rect.width() + 1, height = rect.height() + 1;
  if (width == 1 && height == 1) return;
  const QColor outline = ToQColor(GetPen().colour);
  if (filled && GetBrush().GetColour() == GetPen().colour) {
    painter_.fillRect(left, top, width, height, outline);
    return;
  }
  painter_.fillRect(left, top, width, 1, outline);
  if (height > 1) painter_.fillRect(left, top + height - 1, width, 1, outline);
  if (height > 2) {
    painter_.fillRect(left, top + 1, 1, height - 2, outline);
    if (width > 1) painter_.fillRect(left + width - 1, top + 1, 1, height - 2, outline);
  }
  if (filled && width > 2 && height > 2)
    painter_.fillRect(left + 1, top + 1, width - 2, height - 2, ToQColor(GetBrush().GetColour()));
}

void QPainterCanvas::FrameRect(int left, int top, int right, int bottom) {
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  const int width = right - left;
  const int height = bottom - top;
  if (width <= 0 || height <= 0) return;
  ApplyMode(GetPen().mode);
  const QColor colour = ToQColor(GetBrush().GetColour());
  // Four pieces that never overlap, so an exclusive-or frame is not cancelled at its corners.
  painter_.fillRect(left, top, width, 1, colour);
  if (height > 1) painter_.fillRect(left, bottom - 1, width, 1, colour);
  if (height > 2) {
    painter_.fillRect(left, top + 1, 1, height - 2, colour);
    if (width > 1) painter_.fillRect(right - 1, top + 1, 1, height - 2, colour);
  }
}

void QPainterCanvas::Ellipse(int left, int top, int right, int bottom) {
  if (Unseen(left, top, right, bottom)) return;
  ApplyPen();
  ApplyBrush();
  const QRect rect = Inclusive(left, top, right, bottom);
  if (rect.width() < 0 || rect.height() < 0) return;
  painter_.drawEllipse(rect);
}

void QPainterCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  if (GetPen().style == PenStyle::clear || Unseen(x1, y1, x2, y2)) return;
  ApplyPen();
  const QRect rect = Inclusive(x1, y1, x2, y2);
  const double cx = (x1 + x2) / 2.0;
  const double cy = (y1 + y2) / 2.0;
  const double start = DirectionDegrees(cx, cy, x3, y3);
  double span = DirectionDegrees(cx, cy, x4, y4) - start;
  while (span <= 0.0) span += 360.0;
  while (span > 360.0) span -= 360.0;
  painter_.drawArc(rect, static_cast<int>(std::lround(start * 16.0)), static_cast<int>(std::lround(span * 16.0)));
}

void QPainterCanvas::SetPixel(int x, int y, Colour colour) {
  if (Unseen(x, y, x, y)) return;
  ApplyMode(GetPen().mode);
  painter_.fillRect(x, y, 1, 1, ToQColor(colour));
}

void QPainterCanvas::SetPixels(const std::vector<PixelPoint>& points, Colour colour) {
  points_.clear();
  for (const PixelPoint& point : points)
    if (!Unseen(point.x, point.y, point.x, point.y)) points_.emplace_back(point.x, point.y);
  if (points_.empty()) return;
  ApplyMode(GetPen().mode);
  // One call for all: a point of a one-pixel pen is the pixel itself.
  QPen pen(ToQColor(colour));
  pen.setWidth(1);
  painter_.setPen(pen);
  pen_applied_ = false;
  painter_.drawPoints(points_.data(), static_cast<int>(points_.size()));
}

void QPainterCanvas::TextOut(int x, int y, const std::string& text) {
  const Font& font = GetFont();
  QFont qfont(QString::fromStdString(font.family));
  qfont.setPixelSize(font.pixel_height > 0 ? font.pixel_height : 11);
  qfont.setBold(font.bold);
  painter_.setFont(qfont);
  painter_.setPen(ToQColor(font.colour));
  pen_applied_ = false;
  ApplyMode(PenMode::copy);
  const QFontMetrics metrics(qfont, painter_.device());
  painter_.drawText(QPoint(x, y + metrics.ascent()), QString::fromStdString(text));
}

}  // namespace Morrowfell
