/*
 * Paints one borehole's strip into a widget, over a hatched background that shows even when there
 * is no strip. The private adapter starts from the board's settings but keeps the widget's own
 * resolution. Signals and setters only change state or ask for a repaint; drawing happens in
 * Paint, which needs a canvas for the length of the call.
 */
#include <drawing/BoreholePainter.h>

#include <drawing/GraphicsFactory.h>
#include <drawing/StateSavers.h>

#include <QWidget>

namespace Morrowfell {

BoreholePainter::BoreholePainter(QWidget* paintBox, const CanvasAdapter& boardAdapter) : paint_box_(paintBox) {
  if (paint_box_) adapter_.SetResolution(paint_box_->logicalDpiX(), paint_box_->logicalDpiY());
  adapter_.UpdateMapping();
  adapter_.CopySettingsFrom(boardAdapter);
  auto& hub = SignalManager::Instance();
  drawing_changed_ = hub.ConnectToDrawingChanged([this](WindowHandle window) { OnDrawingChanged(window); });
  scale_changed_ = hub.ConnectToScaleChanged([this](int scale) { OnScaleChanged(scale); });
}

void BoreholePainter::SetBorehole(std::shared_ptr<const Borehole> borehole) {
  // A null borehole, a missing strip creator or a graphic of another type leaves graphic_ empty;
  // Paint then stops after the background.
  graphic_ = std::dynamic_pointer_cast<StripGraphic>(GraphicsFactory::Instance().CreateStripGraphic(borehole));
}

std::shared_ptr<const Borehole> BoreholePainter::GetBorehole() const {
  return graphic_ ? graphic_->GetBorehole() : nullptr;
}

LengthRect BoreholePainter::StripRect() const {
  const int width = paint_box_ ? paint_box_->width() : 0;
  const int height = paint_box_ ? paint_box_->height() : 0;
  return adapter_.ToLengthRect({0, 0, width, height});
}

void BoreholePainter::SetSelected(bool selected) {
  if (!graphic_) return;
  graphic_->SetSelected(selected);
  if (!selected) graphic_->DeselectChild();
}

void BoreholePainter::Paint(Canvas& canvas) {
  adapter_.SetCanvas(&canvas);
  // The destructor takes the canvas off the adapter on the early return and on exceptions too, so
  // no pointer to it outlives the call.
  struct Detach {
    CanvasAdapter& adapter;
    ~Detach() { adapter.SetCanvas(nullptr); }
  } detach{adapter_};
  // The canvas may have another resolution than the widget, and StripRect depends on the mapping,
  // so this comes first.
  adapter_.UpdateMapping();
  {
    PenStateSaver pen(canvas);
    BrushStateSaver brush(canvas);
    canvas.GetPen().colour = Colours::silver;
    canvas.GetPen().style = PenStyle::solid;
    canvas.GetBrush().SetColour(Colours::silver);
    canvas.GetBrush().SetStyle(BrushStyle::diagonal_cross);
    adapter_.Rectangle(StripRect());
  }
  if (!graphic_) return;
  graphic_->SetStripBounds(StripRect());
  if (graphic_->IsVisible()) graphic_->Paint(adapter_);
  if (graphic_->IsSelected()) graphic_->PaintHandles(adapter_, true);
}

void BoreholePainter::OnDrawingChanged(WindowHandle) { Repaint(); }

void BoreholePainter::OnScaleChanged(int scale) {
  adapter_.SetScale(static_cast<unsigned>(scale));
  Repaint();
}

// View and mirroring are not taken over here, unlike in the constructor.
void BoreholePainter::FollowExtents(const CanvasAdapter& boardAdapter) {
  adapter_.SetBounds(boardAdapter.Bounds());
  adapter_.SetScale(boardAdapter.Scale());
  Repaint();
}

void BoreholePainter::Repaint() {
  if (paint_box_) paint_box_->update();
}

}  // namespace Morrowfell
