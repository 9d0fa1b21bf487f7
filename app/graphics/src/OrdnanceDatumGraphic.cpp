/*
 * Draws the datum as a level line with a triangle standing on its point on it, in cross-section
 * and elevation. In plan nothing is painted and nothing can be picked, but the selection frame
 * still appears. Each view picks its pair of coordinates and leaves the rest to the shared marker
 * and frame methods.
 */
#include <graphics/OrdnanceDatumGraphic.h>

namespace Morrowfell {

OrdnanceDatumGraphic::OrdnanceDatumGraphic(std::shared_ptr<const OrdnanceDatum> datum)
    : SpaceItemGraphic(std::move(datum)) {}

GraphicPtr OrdnanceDatumGraphic::Create(std::shared_ptr<const Item> item) {
  return std::make_shared<OrdnanceDatumGraphic>(std::dynamic_pointer_cast<const OrdnanceDatum>(item));
}

// The square reaches below the line too, where nothing is drawn.
bool OrdnanceDatumGraphic::IsAtCrossSection(const Length& h, const Length& v) const {
  // Offsets are measured from the datum, so the square is centred on zero and reaches MarkerSize
  // each way, edges included.
  return IsAtMarker(OffsetX(h), OffsetDepth(v), Length(), Length());
}
bool OrdnanceDatumGraphic::IsAtPlan(const Length&, const Length&) const { return false; }
bool OrdnanceDatumGraphic::IsAtElevation(const Length& h, const Length& v) const {
  return IsAtMarker(OffsetY(h), OffsetDepth(v), Length(), Length());
}

// The brush style stays the canvas's own, normally solid: a filled maroon triangle.
void OrdnanceDatumGraphic::PrepareCanvas(CanvasAdapter& adapter) {
  Canvas& canvas = *adapter.GetCanvas();
  canvas.GetPen().colour = Colours::maroon;
  canvas.GetPen().width = 1;
  canvas.GetBrush().SetColour(Colours::maroon);
}

void OrdnanceDatumGraphic::DrawDatumMarker(CanvasAdapter& adapter, const Length& h, const Length& v) {
  // Depth grows downwards, so subtracting MarkerSize puts the triangle's flat side above the line.
  // At (5, 2) the line runs from 4.2 to 5.8, and the upper corners are (4.2, 1.2) and (5.8, 1.2).
  adapter.MoveTo(h - MarkerSize, v);
  adapter.LineTo(h + MarkerSize, v);
  adapter.Polygon(
      {LengthPoint(h, v), LengthPoint(h - MarkerSize, v - MarkerSize), LengthPoint(h + MarkerSize, v - MarkerSize)});
}

void OrdnanceDatumGraphic::DrawDatumFrame(CanvasAdapter& adapter, const Length& h, const Length& v, bool dragging) {
  // The frame ends at v because the marker has nothing below its line: 1.6 wide but only 0.8 high.
  PaintSelectionFrame(adapter, LengthRect(h - MarkerSize, v - MarkerSize, h + MarkerSize, v), dragging, true);
}

void OrdnanceDatumGraphic::DrawCrossSection(CanvasAdapter& adapter) {
  DrawDatumMarker(adapter, Placed().GetX(), Placed().GetDepth());
}
void OrdnanceDatumGraphic::DrawPlan(CanvasAdapter&) {}
void OrdnanceDatumGraphic::DrawElevation(CanvasAdapter& adapter) {
  DrawDatumMarker(adapter, Placed().GetY(), Placed().GetDepth());
}
void OrdnanceDatumGraphic::DrawCrossSectionHandles(CanvasAdapter& adapter, bool dragging) {
  DrawDatumFrame(adapter, Placed().GetX(), Placed().GetDepth(), dragging);
}
// Selected from the project tree, the datum shows where it stands even in plan.
void OrdnanceDatumGraphic::DrawPlanHandles(CanvasAdapter& adapter, bool dragging) {
  // Here y takes the place of depth, so a datum at y = 3 is framed from 2.2 to 3.
  DrawDatumFrame(adapter, Placed().GetX(), Placed().GetY(), dragging);
}
void OrdnanceDatumGraphic::DrawElevationHandles(CanvasAdapter& adapter, bool dragging) {
  DrawDatumFrame(adapter, Placed().GetY(), Placed().GetDepth(), dragging);
}

}  // namespace Morrowfell
