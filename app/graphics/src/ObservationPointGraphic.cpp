/*
 * Draws an observation point as a circle with a cross through it and lets it be picked within a
 * square of the same reach as the cross. Each view only chooses which two coordinates to use, x
 * and depth, x and y, or y and depth, and passes them to the shared marker and frame methods.
 * Marker size and hit test are shared with the datum's graphic.
 */
#include <graphics/ObservationPointGraphic.h>

namespace Morrowfell {

ObservationPointGraphic::ObservationPointGraphic(std::shared_ptr<const ObservationPoint> point)
    : SpaceItemGraphic(std::move(point)) {}

GraphicPtr ObservationPointGraphic::Create(std::shared_ptr<const Item> item) {
  return std::make_shared<ObservationPointGraphic>(std::dynamic_pointer_cast<const ObservationPoint>(item));
}

// Hit tests are by offsets from the point, so (0, 0) is the point itself.
bool ObservationPointGraphic::IsAtCrossSection(const Length& h, const Length& v) const {
  // For a point at x = 10 and a MarkerSize of 0.8, h = 10.5 lies 0.5 away and can hit, while h =
  // 11 lies 1.0 away and misses.
  return IsAtMarker(OffsetX(h), OffsetDepth(v), Length(), Length());
}
bool ObservationPointGraphic::IsAtPlan(const Length& h, const Length& v) const {
  return IsAtMarker(OffsetX(h), OffsetY(v), Length(), Length());
}
bool ObservationPointGraphic::IsAtElevation(const Length& h, const Length& v) const {
  return IsAtMarker(OffsetY(h), OffsetDepth(v), Length(), Length());
}

void ObservationPointGraphic::PrepareCanvas(CanvasAdapter& adapter) {
  // The brush is left alone, so the circle is filled with whatever brush the canvas has.
  Pen& pen = adapter.GetCanvas()->GetPen();
  pen.colour = Colours::maroon;
  pen.width = 1;
}

void ObservationPointGraphic::DrawMarker(CanvasAdapter& adapter, const Length& h, const Length& v) {
  // The radius is 0.6 for a MarkerSize of 0.8, so each arm of the cross sticks out by 0.2.
  const Length r = MarkerSize * 3 / 4;
  // The circle goes first, since its fill would otherwise cover the cross.
  adapter.Ellipse(h - r, v - r, h + r, v + r);
  adapter.MoveTo(h - MarkerSize, v);
  adapter.LineTo(h + MarkerSize, v);
  adapter.MoveTo(h, v - MarkerSize);
  adapter.LineTo(h, v + MarkerSize);
}

void ObservationPointGraphic::DrawMarkerFrame(CanvasAdapter& adapter, const Length& h, const Length& v, bool dragging) {
  // The frame meets the tips of the cross, 1.6 wide and high.
  PaintSelectionFrame(adapter, LengthRect(h - MarkerSize, v - MarkerSize, h + MarkerSize, v + MarkerSize), dragging,
                      true);
}

void ObservationPointGraphic::DrawCrossSection(CanvasAdapter& adapter) {
  DrawMarker(adapter, Placed().GetX(), Placed().GetDepth());
}
void ObservationPointGraphic::DrawPlan(CanvasAdapter& adapter) {
  DrawMarker(adapter, Placed().GetX(), Placed().GetY());
}
void ObservationPointGraphic::DrawElevation(CanvasAdapter& adapter) {
  DrawMarker(adapter, Placed().GetY(), Placed().GetDepth());
}
void ObservationPointGraphic::DrawCrossSectionHandles(CanvasAdapter& adapter, bool dragging) {
  DrawMarkerFrame(adapter, Placed().GetX(), Placed().GetDepth(), dragging);
}
void ObservationPointGraphic::DrawPlanHandles(CanvasAdapter& adapter, bool dragging) {
  DrawMarkerFrame(adapter, Placed().GetX(), Placed().GetY(), dragging);
}
void ObservationPointGraphic::DrawElevationHandles(CanvasAdapter& adapter, bool dragging) {
  DrawMarkerFrame(adapter, Placed().GetY(), Placed().GetDepth(), dragging);
}

}  // namespace Morrowfell
