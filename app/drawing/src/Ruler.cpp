/*
 * Draws the rulers along the picture's edges: a white strip, ticks counted out from 0 in both
 * directions with a label at every tenth, and a marker line at the last reported position. The
 * base keeps an adapter of its own, copied from the picture's and updated on scale signals, while
 * the two subclasses choose the axis. A position signal only stores the point and asks for a
 * repaint; the derived Paint then runs the base Paint first, the ticks next and the marker last.
 */
#include <drawing/Ruler.h>

#include <drawing/StateSavers.h>

#include <platform/Error.h>

#include <QWidget>

#include <algorithm>
#include <charconv>
#include <functional>
#include <cmath>
#include <cstdlib>
#include <locale>
#include <sstream>

namespace Morrowfell {

namespace {

// Labels are written in a font with the metrics of the one the rulers were laid out for.
const char* const ruler_font = "Liberation Sans";
constexpr int ruler_font_height = 11;

}  // namespace

// A null paint box is allowed: no resolution is set, RulerRect has no size and repaint requests
// are dropped.
Ruler::Ruler(QWidget* paintBox, const CanvasAdapter& frameAdapter) : paint_box_(paintBox) {
  if (paint_box_) adapter_.SetResolution(paint_box_->logicalDpiX(), paint_box_->logicalDpiY());
  adapter_.UpdateMapping();
  adapter_.CopySettingsFrom(frameAdapter);
  auto& hub = SignalManager::Instance();
  drawing_changed_ = hub.ConnectToDrawingChanged([this](WindowHandle) {
    if (paint_box_) paint_box_->update();
  });
  position_notify_ = hub.ConnectToDrawingPositionNotify([this](PositionSignalPtr position) {
    if (position) DrawPosition(position);
  });
  scale_changed_ = hub.ConnectToScaleChanged([this](int scale) {
    adapter_.SetScale(static_cast<unsigned>(scale));
    if (paint_box_) paint_box_->update();
  });
}

Ruler::~Ruler() = default;

LengthRect Ruler::RulerRect() const {
  const int width = paint_box_ ? paint_box_->width() : 0;
  const int height = paint_box_ ? paint_box_->height() : 0;
  return adapter_.ToLengthRect({0, 0, width, height});
}

// Leaves the canvas attached, since the ticks and the marker still have to be drawn on it; the
// caller's DetachCanvas takes it away.
void Ruler::Paint(Canvas& canvas) {
  adapter_.SetCanvas(&canvas);
  adapter_.UpdateMapping();
  PenStateSaver pen(canvas);
  BrushStateSaver brush(canvas);
  canvas.GetPen().style = PenStyle::clear;
  canvas.GetBrush().SetColour(Colours::white);
  adapter_.Rectangle(RulerRect());
}

// Without a canvas only the position is stored. DrawMarker runs before last_position_ changes,
// because modes 1 and 2 draw at the old position.
void Ruler::ShowMarker(const Length& p, int mode) {
  Canvas* canvas = adapter_.GetCanvas();
  if (canvas) {
    PenStateSaver pen(*canvas);
    canvas->GetPen().colour = Colours::red;
    canvas->GetPen().mode = PenMode::exclusive_or;
    DrawMarker(p, mode);
  }
  last_position_ = p;
}

void Ruler::MoveMarker(const Length& p) {
  // The marker is drawn while the ruler paints, so the old line goes with the repaint.
  last_position_ = p;
  if (paint_box_) paint_box_->update();
}

// Two significant digits are kept if they read back as the same number, otherwise to_chars gives
// the shortest exact text: 0.4 stays 0.4, but 1.24 would come out as 1.2 and so is written 1.24.
std::string Ruler::LabelText(double metres) {
  if (metres == 0.0) return "0";  // not "-0"
  std::ostringstream out;
  out.imbue(std::locale::classic());
  out.precision(2);
  out << metres;
  const std::string text = out.str();
  if (std::strtod(text.c_str(), nullptr) == metres) return text;
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, metres);
  return std::string(buffer, result.ptr);
}

// Walks from 0 to e, whose sign gives the direction. At scale 100 the step is 200 mm, so tick 5
// stands at 1 m and reaches half way across, and tick 10 stands at 2 m, goes right across and has
// the label.
void Ruler::DrawTicks(const Length& e) {
  const LengthRect r = RulerRect();
  // 2 mm of paper, counted in whole millimetres of the world so the ticks do not drift.
  const long step_mm = static_cast<long>(adapter_.Scale()) * 2 * (e.SIValue() < 0 ? -1 : 1);
  const Length two_pixels(2.0 / adapter_.PixelsPerMetreX());
  const bool horizontal = IsHorizontal();
  for (long count = 0;; ++count) {
    const double metres = static_cast<double>(count * step_mm) / 1000.0;
    const Length g(metres);
    // The first tick, at 0, passes for every e, so both calls from PaintAxis draw it.
    if (std::fabs(metres) > std::fabs(e.SIValue())) break;
    if (horizontal) {
      adapter_.MoveTo(g, r.Bottom());
    } else {
      adapter_.MoveTo(r.Right(), g);
    }
    if (count % 10 != 0) {
      if (count % 5 != 0) {
        if (horizontal) {
          adapter_.LineTo(g, r.Bottom() + (r.Top() - r.Bottom()) / 3);
        } else {
          adapter_.LineTo(r.Right() + (r.Left() - r.Right()) / 3, g);
        }
      } else if (horizontal) {
        adapter_.LineTo(g, (r.Top() + r.Bottom()) / 2);
      } else {
        adapter_.LineTo((r.Left() + r.Right()) / 2, g);
      }
    } else if (horizontal) {
      adapter_.LineTo(g, r.Top());
      adapter_.TextOut(g + two_pixels, r.Top(), LabelText(metres));
    } else {
      adapter_.LineTo(r.Left(), g);
      adapter_.TextOut(r.Left() + two_pixels, g, LabelText(metres));
    }
  }
}

namespace {

// Ticks on both sides of 0 over the ruler's range of the view, then the marker.
void PaintAxis(Ruler& ruler, Canvas& canvas, const Quantity<0, 1, 0>& a, const Quantity<0, 1, 0>& b,
               const std::function<void(const Quantity<0, 1, 0>&)>& ticks) {
  FontStateSaver font(canvas);
  canvas.GetFont().family = ruler_font;
  canvas.GetFont().pixel_height = ruler_font_height;
  canvas.GetFont().bold = false;
  canvas.GetFont().colour = Colours::black;
  // A view from -30 to 30 is ticked from 0 up to 30, then from 0 down to -30, whichever of a and b
  // is the larger.
  ticks(std::max(a, b));
  ticks(std::min(a, b));
  ruler.ShowMarker(ruler.LastPosition(), 0);
}

// The adapter draws on the paint box's canvas only while it paints.
struct DetachCanvas {
  CanvasAdapter& adapter;
  ~DetachCanvas() { adapter.SetCanvas(nullptr); }
};

}  // namespace

HorizontalRuler::HorizontalRuler(QWidget* paintBox, const CanvasAdapter& frameAdapter)
    : Ruler(paintBox, frameAdapter) {}

void HorizontalRuler::Paint(Canvas& canvas) {
  // Declared first so that it goes last, even when painting throws: the canvas is the caller's and
  // must not be reached through the adapter later.
  const DetachCanvas detach{Adapter()};
  Ruler::Paint(canvas);
  const LengthRect view = Adapter().ViewRect();
  PaintAxis(*this, canvas, view.Left(), view.Right(), [this](const Length& e) { DrawTicks(e); });
}

// Mode 0 draws at p, mode 2 at the last position and mode 1 at both. With the exclusive-or pen a
// second line in the same place takes the first one away.
void HorizontalRuler::DrawMarker(const Length& p, int mode) {
  const LengthRect r = RulerRect();
  auto line = [&](const Length& at) {
    Adapter().MoveTo(at, r.Top());
    Adapter().LineTo(at, r.Bottom());
  };
  if (mode == 0) line(p);
  if (mode == 1 || mode == 2) line(LastPosition());
  if (mode == 1) line(p);
}

// X runs across in cross-section and plan, Y in elevation.
void HorizontalRuler::DrawPosition(PositionSignalPtr position) {
  switch (Adapter().View()) {
    case DrawingView::CrossSection:
    case DrawingView::Plan: MoveMarker(position->GetX()); break;
    case DrawingView::Elevation: MoveMarker(position->GetY()); break;
    default: throw InternalError("HorizontalRuler::DrawPosition");
  }
}

VerticalRuler::VerticalRuler(QWidget* paintBox, const CanvasAdapter& frameAdapter) : Ruler(paintBox, frameAdapter) {}

void VerticalRuler::Paint(Canvas& canvas) {
  const DetachCanvas detach{Adapter()};
  Ruler::Paint(canvas);
  const LengthRect view = Adapter().ViewRect();
  PaintAxis(*this, canvas, view.Top(), view.Bottom(), [this](const Length& e) { DrawTicks(e); });
}

void VerticalRuler::DrawMarker(const Length& p, int mode) {
  const LengthRect r = RulerRect();
  auto line = [&](const Length& at) {
    Adapter().MoveTo(r.Left(), at);
    Adapter().LineTo(r.Right(), at);
  };
  if (mode == 0) line(p);
  if (mode == 1 || mode == 2) line(LastPosition());
  if (mode == 1) line(p);
}

// Depth runs down in cross-section and elevation, Y in plan.
void VerticalRuler::DrawPosition(PositionSignalPtr position) {
  switch (Adapter().View()) {
    case DrawingView::CrossSection:
    case DrawingView::Elevation: MoveMarker(position->GetDepth()); break;
    case DrawingView::Plan: MoveMarker(position->GetY()); break;
    default: throw InternalError("VerticalRuler::DrawPosition");
  }
}

}  // namespace Morrowfell
