/*
 * Gives drawn items their common painting sequence and selection marks. Paint and PaintHandles
 * save the pen and brush, call PrepareCanvas, pick the drawing method for the adapter's view and
 * end with FinishPainting. The frame and corner helpers measure their margins in pixels, so the
 * marks keep their size on screen at any scale. All of the painting needs a canvas on the adapter
 * and throws InternalError without one.
 */
#include <drawing/Graphic.h>

#include <drawing/StateSavers.h>

#include <morrowfell/Units.h>
#include <platform/Error.h>

namespace Morrowfell {

namespace {

Canvas& SurfaceOf(const CanvasAdapter& adapter, const char* operation) {
  if (!adapter.GetCanvas()) throw InternalError(operation);
  return *adapter.GetCanvas();
}

constexpr int frame_margin = 5;
constexpr int handle_half_size = 5;

}  // namespace

Graphic::Graphic(ItemPtr item) : item_(std::move(item)) {}

Graphic::~Graphic() = default;

Graphic::Length Graphic::HitTolerance() const { return Length(10, SIUnits::cm); }
// The defaults describe a graphic without children: lookups give an empty pointer and selecting
// does nothing, so callers can call DeselectChild without asking IsComposite first.
bool Graphic::IsComposite() const { return false; }
Graphic::ItemPtr Graphic::ChildAtCrossSection(const Length&, const Length&) const { return {}; }
Graphic::ItemPtr Graphic::ChildAtElevation(const Length&, const Length&) const { return {}; }
Graphic::ItemPtr Graphic::ChildAtPlan(const Length&, const Length&) const { return {}; }
Graphic::ItemPtr Graphic::GetSelectedChild() const { return {}; }
void Graphic::SelectChild(ItemPtr) {}
void Graphic::DeselectChild() {}
void Graphic::PrepareCanvas(CanvasAdapter&) {}
void Graphic::FinishPainting(CanvasAdapter&) {}

void Graphic::Paint(CanvasAdapter& adapter) {
  Canvas& canvas = SurfaceOf(adapter, "Graphic::Paint");
  PenStateSaver pen(canvas);
  BrushStateSaver brush(canvas);
  PrepareCanvas(adapter);
  switch (adapter.View()) {
    case DrawingView::CrossSection: DrawCrossSection(adapter); break;
    case DrawingView::Plan: DrawPlan(adapter); break;
    case DrawingView::Elevation: DrawElevation(adapter); break;
    default: throw InternalError("Graphic::Paint");
  }
  // Not reached when drawing throws, so an override should not be the only thing restoring state
  // that must survive a failure.
  FinishPainting(adapter);
}

void Graphic::PaintHandles(CanvasAdapter& adapter, bool dragging) {
  Canvas& canvas = SurfaceOf(adapter, "Graphic::PaintHandles");
  PenStateSaver pen(canvas);
  BrushStateSaver brush(canvas);
  PrepareCanvas(adapter);
  switch (adapter.View()) {
    case DrawingView::CrossSection: DrawCrossSectionHandles(adapter, dragging); break;
    case DrawingView::Plan: DrawPlanHandles(adapter, dragging); break;
    case DrawingView::Elevation: DrawElevationHandles(adapter, dragging); break;
    default: throw InternalError("Graphic::PaintHandles");
  }
  FinishPainting(adapter);
}

// Normalising first makes the margins push outwards. At 37 pixels a metre with origin 0, a side
// from 0 to 1 m covers pixels 0 to 37; grown by 5 it becomes -5 to 42, about -0.135 to 1.135 m.
LengthRect Graphic::GrowByPixels(const CanvasAdapter& adapter, const LengthRect& rect, int a, int b) {
  PixelRect pixels = adapter.ToPixelRect(rect.Normalized());
  pixels.left -= a;
  pixels.right += a;
  pixels.top -= b;
  pixels.bottom += b;
  // Mapped back, a plan or a mirrored view turns the rectangle over; intersecting needs it upright.
  return adapter.ToLengthRect(pixels).Normalized();
}

void Graphic::PaintSelectionFrame(CanvasAdapter& adapter, const LengthRect& rect, bool, bool grow) {
  Canvas& canvas = SurfaceOf(adapter, "Graphic::PaintSelectionFrame");
  const int margin = grow ? frame_margin : 0;
  // Cutting the frame to the view brings the edges and handles of an item that reaches past it
  // back to the view's border.
  const LengthRect frame =
      LengthRect::Intersection(GrowByPixels(adapter, rect, margin, margin), adapter.ViewRect().Normalized());
  PenStateSaver pen(canvas);
  BrushStateSaver brush(canvas);
  canvas.GetBrush().SetStyle(BrushStyle::solid);
  // FrameRect takes its colour from the brush, not the pen.
  canvas.GetBrush().SetColour(Colours::blue);
  adapter.FrameRect(frame);
  PaintCornerHandle(adapter, frame.Left(), frame.Top());
  PaintCornerHandle(adapter, frame.Left(), frame.Bottom());
  PaintCornerHandle(adapter, frame.Right(), frame.Top());
  PaintCornerHandle(adapter, frame.Right(), frame.Bottom());
}

void Graphic::PaintCornerHandle(CanvasAdapter& adapter, const Length& horizontal, const Length& vertical) {
  Canvas& canvas = SurfaceOf(adapter, "Graphic::PaintCornerHandle");
  PenStateSaver pen(canvas);
  BrushStateSaver brush(canvas);
  canvas.GetPen() = Pen{Colours::blue, PenMode::copy, PenStyle::solid, 1};
  canvas.GetBrush().SetStyle(BrushStyle::clear);
  canvas.GetBrush().SetColour(Colours::blue);
  // A rectangle of no size, grown by 5 pixels each way, becomes the handle: a corner at pixel 185
  // gives 180 to 190. The clear brush leaves the inside unpainted.
  const LengthRect point(horizontal, vertical, horizontal, vertical);
  adapter.Rectangle(GrowByPixels(adapter, point, handle_half_size, handle_half_size));
}

}  // namespace Morrowfell
